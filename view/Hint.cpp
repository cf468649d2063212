#include "view/Hint.h"

#include "verdict/Hint.h"
#include "verdict/SolverService.h"
#include "view/CCorvaneView.h"
#include "view/ViewHost.h"

void OnHint(CCorvaneView& view, SolverService& solver, ViewHost& host) {
    if (view.IsDragging())
        return;
    solver.DecideNow();
    const Hint hint = FindHint(view.GetDocument(), solver.Current(), host.Record().m_autoPlay != 0);
    if (hint.move)
        view.ShowHint(*hint.move);
    host.SetStatusText(hint.message);
}
