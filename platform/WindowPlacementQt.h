#pragma once

#include "platform/core/WindowPlacement.h"

class QMainWindow;
class QRect;
class QSize;
class QMdiSubWindow;

namespace platform {

// Reading and applying a WindowPlacement on Qt windows.
//
// The main window's rectangle is its outer rectangle in screen pixels, frame and caption
// included, a game window's in the client coordinates of the MDI area that holds it. Show states:
// SHOW_MINIMIZED (and the other minimising commands 6 and 7) minimise, SHOW_MAXIMIZED maximises,
// anything else shows the window normally, so a stored state can never leave the program without a
// window.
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

// Gives the main window a client area of clientSize where its frame now stands, as large as
// fits within available (screen pixels). Under a window manager the frame is known only
// once the window is on the screen: the size is settled again then.
void SetClientSize(QMainWindow& window, const QSize& clientSize, const QRect& available);

// A sub-window's normalGeometry() is always empty, so its normal rectangle is tracked by
// a small filter installed here; call once per sub-window, right after creating it.
// SetWindowPlacement installs it too.
void TrackNormalGeometry(QMdiSubWindow& window);

bool GetWindowPlacement(const QMdiSubWindow& window, WindowPlacement& placement);
void SetWindowPlacement(QMdiSubWindow& window, const WindowPlacement& placement,
                        bool showWindow = true);

}  // namespace platform
