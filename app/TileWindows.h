#pragma once

#include <vector>

class QMdiArea;
class QMdiSubWindow;

// The horizontal tiling of the game windows: with up to three windows, each as wide as the
// MDI area, one above another, of equal height; with more, columns side by side, each of
// rows of equal height, the last column taking what is left over. Minimised windows stay
// icons: the tiles leave a row for them along the bottom. A maximised window is restored
// first. windows come in z-order, the active one first: it gets the top-left tile.
void TileHorizontally(QMdiArea& area, const std::vector<QMdiSubWindow*>& windows);
