#pragma once

// The moments of a game's life a log of games keeps.
enum class GameMoment { Dealt, PlayerMove, Undo, Won, LostByAbort, LostByClosing };
