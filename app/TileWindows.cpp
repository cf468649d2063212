/*
 * Lays out the windows that are not minimised column by column, in the order given.
 */
#include "app/TileWindows.h"

#include <algorithm>
#include <cmath>

#include <QMdiArea>
#include <QMdiSubWindow>

void TileHorizontally(QMdiArea& area, const std::vector<QMdiSubWindow*>& windows) {
    std::vector<QMdiSubWindow*> tiled;
    int iconHeight = 0;
    for (QMdiSubWindow* window : windows) {
        if (window->isMinimized())
            iconHeight = std::max(iconHeight, window->height());
        else
            tiled.push_back(window);
    }
    // Without this, zero windows would give zero rows and a division by zero below.
    if (tiled.empty())
        return;
    const QRect client = area.viewport()->rect();
    const int total = static_cast<int>(tiled.size());
    const int height = std::max(1, client.height() - iconHeight);
    // The root is rounded down: 11 windows give 3 columns, of 3, 3 and 5 rows. Columns never
    // outnumber windows, so each has a row.
    const int columns = total < 4 ? 1 : static_cast<int>(std::sqrt(static_cast<double>(total)));
    const int width = client.width() / columns;
    int next = 0;
    for (int column = 0; column < columns; ++column) {
        const int rows = column == columns - 1 ? total - next : total / columns;
        const int rowHeight = height / rows;
        for (int row = 0; row < rows; ++row) {
            QMdiSubWindow* window = tiled[static_cast<size_t>(next++)];
            // Restored first, so that the tile's geometry is set on a normal window.
            if (window->isMaximized())
                window->showNormal();
            window->setGeometry(column * width, row * rowHeight, width, rowHeight);
        }
    }
}
