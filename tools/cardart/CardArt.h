#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "Suits.h"

// The drawings of every card picture, at the small (47 x 67) and the large (71 x 96) deck
// size. Backs and the empty workspace have the faces' size.

QSize FaceSize(bool large);

QImage DrawFace(ArtSuit suit, int rank, bool large, SuitInks inks);
QImage DrawEmptyWorkspace(bool large);
QImage DrawBack(int back, bool large);

// The double-ended figure of a Jack (11), Queen (12) or King (13) inside frame.
void DrawCourt(QPainter& painter, const QRectF& frame, ArtSuit suit, int rank, SuitInks inks);

// The thin dark outline round a card; the pixel inside each corner is dark as well, so
// that the outline stays closed once the three corner pixels are cut away on the table.
void DrawEdge(QImage& image);
