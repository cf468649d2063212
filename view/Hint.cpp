/*
 * Highlights a hint's move, if it has one, and puts its sentence in the status.
 */
#include "view/Hint.h"

#include "verdict/Hint.h"
#include "view/CCorvaneView.h"
#include "view/HintSentence.h"

void PresentHint(CCorvaneView& view, const Hint& hint) {
    if (hint.move)
        view.ShowHint(*hint.move);
    view.SetStatus(HintSentence(hint).toStdString());
}
