#pragma once

class CCorvaneView;
class SolverService;

// Edit > "Undo to Last Winnable Position": while the game is lost ("Lost at move N"), takes
// back its history unit by unit, each as Undo does (its glide and sound), to the position
// just before the losing move, which the pane then shows "Winnable". Redo goes forward again.
bool CanUndoToWinnable(const CCorvaneView* view, const SolverService* solver);
void UndoToWinnable(CCorvaneView& view, const SolverService& solver);
