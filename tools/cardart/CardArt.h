#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "Suits.h"

// The drawings of every card picture, at the small (47 x 67) and the large deck size.

QSize FaceSize(bool large);
QSize BackSize(int back, bool large);

QImage DrawFace(ArtSuit suit, int rank, bool large);
QImage DrawEmptyWorkspace(bool large);
QImage DrawBack(int back, bool large);

// The double-ended figure of a Jack (11), Queen (12) or King (13) inside frame.
void DrawCourt(QPainter& painter, const QRectF& frame, ArtSuit suit, int rank);

// The thin dark outline round a card; the pixel inside each corner is dark as well, so
// that the outline stays closed once the three corner pixels are cut away on the table.
void DrawEdge(QImage& image);
