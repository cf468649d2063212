#pragma once

#include <cstdint>

// What becomes of a game window once its game is won: the AUTOCLOSEACTION setting.
enum class WonGameAction : int32_t { Close = 1, CloseAndBeginNew = 2, KeepUntilExit = 3 };
