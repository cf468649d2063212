#include "app/UndoToWinnable.h"

#include "game/CCorvaneDoc.h"
#include "verdict/SolverService.h"
#include "view/CCorvaneView.h"

bool CanUndoToWinnable(const CCorvaneView* view, const SolverService* solver) {
    return view && solver && !view->IsDragging() &&
           solver->Current().state == VerdictTracker::State::Lost;
}

void UndoToWinnable(CCorvaneView& view, const SolverService& solver) {
    if (!CanUndoToWinnable(&view, &solver))
        return;
    // The losing move is the last step before position lostAtMove, and a player's move: the
    // units of Undo end just before one.
    const int target = solver.Current().lostAtMove - 1;
    const CCorvaneDoc& doc = view.GetDocument();
    while (doc.UndoIndex() > target && doc.CanUndo()) {
        const int before = doc.UndoIndex();
        view.OnEditUndo();
        if (doc.UndoIndex() == before)
            break;
    }
}
