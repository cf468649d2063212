#pragma once

#include <string>

#include "game/AppRecord.h"
#include "game/SoundId.h"
#include "platform/core/WindowPlacement.h"

class CardImageSet;
namespace platform {
class Surface;
}
class QWidget;

// What a game view needs from the application and its main window. The application
// implements it; tests implement it with a few fields. The view keeps no menus and no
// command routing: the shell calls the view's public handlers.
class ViewHost {
  public:
    virtual ~ViewHost() = default;

    // The settings the view reads: AUTOPLAYANIM, SOUND and AUTOCLOSEACTION.
    virtual const AppRecord& Record() const = 0;
    // The one image set every game draws with; its W x H fix the table layout.
    virtual const CardImageSet& Images() const = 0;
    // A view is shown at this device pixel ratio: the image set takes its pictures for it.
    virtual void UseDevicePixelRatio(double ratio) = 0;

    // The main window's status pane. A view writes it only through CCorvaneView::SetStatus,
    // so that the screen reader hears every sentence shown there.
    virtual void SetStatusText(const std::string& text) = 0;
    // Starts a game sound without waiting for it. The view asks only when SOUND is on.
    virtual void PlayGameSound(SoundId sound) = 0;

    // The off-screen buffer's memory between paints, one for all views: painting is
    // synchronous on the one thread, so the views take turns with it.
    virtual platform::Surface& PaintSpare() = 0;

    // The placement stored for new game windows (the CHILD_ keys of the profile).
    virtual platform::WindowPlacement ReadChildPlacement() = 0;
    // Applies a placement to the frame window around a view (its QMdiSubWindow).
    virtual void ApplyFramePlacement(QWidget& frame,
                                     const platform::WindowPlacement& placement) = 0;

    // The won-game action "close and begin new": the New Game command, run after the
    // won game has closed.
    virtual void BeginNewGame() = 0;

    // A drag began or ended in some view: command states (Undo, Redo, Start Game Over)
    // may have changed, since the view refuses them while a drag is under way.
    virtual void DragStateChanged() {}
};
