#include "view/Hint.h"

#include "verdict/Hint.h"
#include "view/CCorvaneView.h"
#include "view/ViewHost.h"

void PresentHint(CCorvaneView& view, ViewHost& host, const Hint& hint) {
    if (hint.move)
        view.ShowHint(*hint.move);
    host.SetStatusText(hint.message);
}
