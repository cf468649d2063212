#pragma once

#include <QSize>

#include "view/PilePosition.h"

// How far the table reaches at these metrics, from the view's top-left corner: across the
// whole top row with the left margin repeated on the right, and down a column of 13 cards
// with the top margin repeated below.
QSize TableExtent(const CardMetrics& metrics);

// The card size a window of this client size shows when the cards fit the window: the
// largest W x H of the large deck's aspect (71 : 96) whose table extent lies inside the
// client area, never smaller than floor (the chosen deck's own size) in either direction.
CardMetrics FitCardMetrics(QSize client, const CardMetrics& floor);
