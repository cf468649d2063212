/*
 * Fixes the numbers by which the table's rows, FindCommand and the router name a command. No two
 * are alike, since FindCommand stops at the first row that bears the number. The order in the
 * menus comes from the rows, not from these values: Exit, 57665, stands before Undo, 57643.
 */
#pragma once

// Command numbers, one for each row of the command table (app/CommandTable.cpp).
namespace cmd {

constexpr int ClearScoreHistory = 32768;
constexpr int ShowScoreHistory = 32769;
constexpr int HowToPlay = 32771;
constexpr int StartGameOver = 32774;
constexpr int Sound = 32775;
constexpr int AutoPlay = 32776;
constexpr int SmallDeck = 32779;
constexpr int LargeDeck = 32780;
// Not the number of the back itself: BackTraditional1 is 32783, but its row passes 5 to
// ChooseCardBack.
constexpr int BackCorvane = 32782;
constexpr int BackTraditional1 = 32783;
constexpr int BackTraditional2 = 32784;
constexpr int BackMarbles = 32785;
constexpr int BackBubbles = 32786;
constexpr int KeepUntilExit = 32788;
constexpr int AutoClose = 32789;
constexpr int CloseAndBeginNew = 32790;
constexpr int AutoPlayAnimation = 32792;
constexpr int HelpContents = 32794;
constexpr int NewGameByNumber = 32797;
constexpr int FourColourDeck = 33011;
constexpr int ShowStatistics = 33021;
constexpr int FitCards = 33031;
constexpr int CardTheme = 33032;

// The solver's commands.
constexpr int Hint = 33001;
constexpr int ShowVerdict = 33002;
constexpr int WinnableOnly = 33003;
constexpr int UndoToWinnable = 33004;
constexpr int ShowMe = 33005;
constexpr int WarnLosingMoves = 33006;

constexpr int NewGame = 57600;
constexpr int AbortGame = 57602;
constexpr int Undo = 57643;
constexpr int Redo = 57644;
constexpr int ArrangeIcons = 57649;
constexpr int Cascade = 57650;
constexpr int Tile = 57651;
constexpr int About = 57664;
constexpr int Exit = 57665;

}  // namespace cmd
