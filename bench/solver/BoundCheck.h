#pragma once

#include <cstdint>

// The par search's bound against the par still to go, for work on the bound: both return 0
// when the bound never exceeded it, 1 otherwise (each such position printed).
//
// Along the par line of each deal of FROM..TO, where the par left is known at every position,
// with the moves after which the bound did not fall, by kind.
int BoundAlongParLines(int32_t from, int32_t to);
// At positions of random play from random deals, against the par searched from there.
int BoundAtRandomPositions(int positions);
