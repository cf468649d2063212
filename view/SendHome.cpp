/*
 * Tries destinations in ascending order and takes the first move the document accepts, homes
 * before workspaces. The caller's step is written only on success.
 */
#include "view/SendHome.h"

#include "game/CCorvaneDoc.h"

bool FindSendHomeStep(const CCorvaneDoc& doc, PileId pile, UndoStep& step) {
    const int count = doc.PileCount(pile);
    if (IsHome(pile) || count == 0)
        return false;
    // Cards count from 0 at the bottom, so a column of 5 gives index 4.
    const int index = IsColumn(pile) ? count - 1 : 0;
    for (PileId home = FIRST_HOME; home < FIRST_WORKSPACE; ++home) {
        const UndoStep toHome(pile, index, home, doc.PileCount(home));
        if (doc.IsValidMove(toHome)) {
            step = toHome;
            return true;
        }
    }
    // A card already in a workspace gains nothing by changing workspace.
    if (!IsColumn(pile))
        return false;
    for (PileId workspace = FIRST_WORKSPACE; workspace < FIRST_COLUMN; ++workspace) {
        // The destination index is 0 because the card would be the workspace's first.
        const UndoStep toWorkspace(pile, index, workspace, 0);
        if (doc.IsValidMove(toWorkspace)) {
            step = toWorkspace;
            return true;
        }
    }
    return false;
}
