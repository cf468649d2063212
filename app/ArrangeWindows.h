#pragma once

class QMdiArea;

// The Window menu's arrangements of the game windows in the MDI area. Each keeps the
// active window active.

// Each window a title bar lower and to the right of the one before, keeping its size; the
// active one comes last, on top. Minimised windows stay where they are.
void CascadeGameWindows(QMdiArea& area);
// Tiles the windows (see TileHorizontally), the icons along the bottom.
void TileGameWindows(QMdiArea& area);
// Lines the minimised windows up along the bottom, left to right, row over row.
void ArrangeIcons(QMdiArea& area);
