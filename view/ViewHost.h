#pragma once

#include <string>

#include "game/AppRecord.h"
#include "game/SoundId.h"
#include "view/WindowDeck.h"

class CCorvaneDoc;
class CardImageSet;
class DeckCache;
struct UndoStep;
namespace platform {
class Surface;
}

// What a game view needs from the application and its main window. The application
// implements it; tests implement it with a few fields. The view keeps no menus and no
// command routing: the shell calls the view's public handlers.
class ViewHost {
  public:
    virtual ~ViewHost() = default;

    // The settings the view reads: AUTOPLAYANIM and SOUND.
    virtual const AppRecord& Record() const = 0;
    // The one image set every game draws with; its W x H fix the table layout.
    virtual const CardImageSet& Images() const = 0;
    // A view is shown at this device pixel ratio: the image set takes its pictures for it.
    virtual void UseDevicePixelRatio(double ratio) = 0;
    // Cards fitted to each window, a card theme: while either is chosen, each view draws
    // with a deck of its own from the cache. Without a cache every view shows Images().
    virtual CardLook CardsLook() const { return {}; }
    virtual DeckCache* Decks() { return nullptr; }

    // The main window's status pane. A view writes it only through CCorvaneView::SetStatus,
    // so that the screen reader hears every sentence shown there.
    virtual void SetStatusText(const std::string& text) = 0;
    // Starts a game sound without waiting for it. The view asks only when SOUND is on.
    virtual void PlayGameSound(SoundId sound) = 0;

    // The off-screen buffer's memory between paints, one for all views: painting is
    // synchronous on the one thread, so the views take turns with it.
    virtual platform::Surface& PaintSpare() = 0;

    // The player's drop has won the game (after "We have a winner!"). Whatever becomes of
    // the window is the application's to decide; the view may still be inside its mouse
    // handler.
    virtual void GameWon(CCorvaneDoc& doc) = 0;

    // With "Warn Before Losing Moves": the sentence that refuses a player's move, allowed by
    // the rules, that would lose the game; empty to let it be made.
    virtual std::string RefuseLosingMove(const CCorvaneDoc& /*doc*/, const UndoStep& /*step*/) {
        return {};
    }

    // A drag began or ended in some view: Undo, Redo and Hint are refused while a drag is
    // under way, so their states follow from here.
    virtual void DragStateChanged() {}
};
