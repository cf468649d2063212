#pragma once

#include <cstddef>

// Tells the player, in one message, how many saved games start-up did not reopen because
// their tables are not one deck; says nothing when there were none.
void ReportKeptGames(size_t count);
