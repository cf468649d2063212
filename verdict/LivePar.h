#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/UndoStep.h"
#include "game/solver/Par.h"
#include "game/solver/Solver.h"

// What the par of a game's table is asked with: the game's number, the table, and a line
// known to win from it (its length bounds the par from above).
struct ParQuestion {
    int32_t gameNumber = 0;
    solver::Table table;
    std::vector<UndoStep> line;
};

struct ParAnswer {
    solver::ParKind kind = solver::ParKind::Unknown;
    int par = 0;             // with Proven and AtMost
    bool dealStart = false;  // the table is the deal's own, as dealt and auto-played
    // The deal's proven par when known: this one at the deal's start, else the shipped one.
    std::optional<int> dealPar;
};

// How a par is found: ShippedOrSearchedPar, or what a test puts in its place. Runs on a
// worker; when cancel turns true it should end soon.
using ParFunction = std::function<ParAnswer(const ParQuestion&, const std::atomic<bool>*)>;

// At the start of a deal 0..32767 the shipped table's par; anywhere else the par search
// within the limits, "at most" the best line found when they run out (or when the search is
// cancelled: the line still wins).
ParFunction ShippedOrSearchedPar(solver::ParLimits limits);
