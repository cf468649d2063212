#pragma once

#include <QSize>

#include "view/PilePosition.h"

class QMainWindow;
class QWidget;

// The window sizes of a first start, when the profile holds no placement yet: every game
// window large enough for its whole table, and the main window large enough for such a
// game window at its default place.

// The client area that holds the whole table: the right-most pile with the table's right
// margin, a column of 13 cards with the same margin below.
QSize TableClientSize(const CardMetrics& metrics);

// The size of a game window whose client area is client.
QSize GameWindowSize(const QSize& client);

// The main window's client size that shows a game window of gameWindow at offset in its
// MDI area, whose viewport is viewport. frame must be laid out.
QSize MainClientSize(const QMainWindow& frame, const QWidget& viewport, const QSize& offset,
                     const QSize& gameWindow);
