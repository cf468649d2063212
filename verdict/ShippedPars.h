#pragma once

#include <cstdint>
#include <optional>

// The pars of deals 0..32767 as corvane-solve --par proved them, built into the program. The
// table is read from the resource at the first call (a few milliseconds: call it off the
// window's thread), then each call is an index.
struct ShippedPar {
    bool winnable = false;
    int par = 0;  // with winnable
};

// The deal's par, or nothing for a number outside the table.
std::optional<ShippedPar> ShippedParOf(int32_t gameNumber);
