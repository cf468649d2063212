#pragma once

#include "platform/core/WindowPlacement.h"

class QMainWindow;
class QMdiSubWindow;

namespace platform {

// Reading and applying a WindowPlacement on Qt windows.
//
// The main window's rectangle is in screen pixels, a game window's in the client
// coordinates of the MDI area that holds it. Show states: SHOW_MINIMIZED (and the other
// minimising commands 6 and 7) minimise, SHOW_MAXIMIZED maximises, anything else shows
// the window normally, so a stored state can never leave the program without a window.
//
// The positions of the minimised and maximised window are not tracked by Qt: they are read
// as (-1, -1) and ignored when applied.

// Fills placement with the window's show state and normal rectangle; false when the
// window has no geometry yet (then placement is left as given).
bool GetWindowPlacement(const QMainWindow& window, WindowPlacement& placement);
// Sets the normal rectangle, then the show state. Does not show a hidden window unless
// showWindow is true.
void SetWindowPlacement(QMainWindow& window, const WindowPlacement& placement,
                        bool showWindow = true);

// A sub-window's normalGeometry() is always empty, so its normal rectangle is tracked by
// a small filter installed here; call once per sub-window, right after creating it.
// SetWindowPlacement installs it too.
void TrackNormalGeometry(QMdiSubWindow& window);

bool GetWindowPlacement(const QMdiSubWindow& window, WindowPlacement& placement);
void SetWindowPlacement(QMdiSubWindow& window, const WindowPlacement& placement,
                        bool showWindow = true);

}  // namespace platform
