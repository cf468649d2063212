#include "app/GameEnding.h"

#include "game/CCorvaneDoc.h"

namespace {

// The frame's placement, or an all-zero record with its length set when there is no window.
platform::WindowPlacement FramePlacement(GameWindowShell& shell, const CCorvaneDoc& doc) {
    platform::WindowPlacement placement;
    if (!shell.GetFramePlacement(doc, placement))
        placement = platform::WindowPlacement{};
    return placement;
}

void StoreChildPlacement(GameWindowShell& shell, const CCorvaneDoc& doc) {
    platform::WindowPlacement placement;
    if (shell.GetFramePlacement(doc, placement))
        shell.WriteChildPlacement(placement);
}

}  // namespace

bool EndGame(CCorvaneDoc& doc, GameEnd how, GameWindowShell& shell) {
    const bool won = doc.IsWon();
    if (how != GameEnd::Exit && !won && !shell.ConfirmAbort())
        return false;
    if (how == GameEnd::Abort || (how == GameEnd::CloseBox && !won))
        StoreChildPlacement(shell, doc);
    // A won game was counted when it was won and is never saved.
    if (!won) {
        if (how == GameEnd::Exit)
            shell.SaveUnfinishedGame(doc, FramePlacement(shell, doc));
        else
            doc.GiveUp(how == GameEnd::CloseBox ? GameMoment::LostByClosing
                                                : GameMoment::LostByAbort);
    }
    shell.DestroyGame(doc);
    return true;
}
