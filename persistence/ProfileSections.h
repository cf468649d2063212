#pragma once

#include <cstdint>
#include <string>

// The names of the profile's sections.
namespace persistence {

// Settings, counters and both placement key groups.
constexpr const char* GENERAL_SECTION = "GENERAL";

// Saved games live in "GAME1" to "GAME10"; stale ones are cleared up to "GAME100".
constexpr int32_t MAX_OPEN_GAMES = 10;
constexpr int32_t LAST_SAVED_GAME_SECTION = 100;

// "GAME%d" with n.
std::string GameSection(int32_t n);

}  // namespace persistence
