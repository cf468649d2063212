#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "Suits.h"

// The drawings of every card picture at any card size, at a device pixel ratio: a picture of
// ratio r has round(r * size) pixels and is drawn in the pixels of ratio 1, so ratio 1 gives
// exactly the classic pictures. The small (47 x 67) and the large (71 x 96) deck sizes have
// layouts of their own; sizes between them are laid out between the two, larger ones as the
// large deck scaled. Backs and the empty workspace have the faces' size. Safe to call on any
// thread.

QSize FaceSize(bool large);

QImage DrawFace(ArtSuit suit, int rank, QSize size, SuitInks inks, double ratio);
QImage DrawEmptyWorkspace(QSize size, double ratio);
QImage DrawBack(int back, QSize size, double ratio);

// The index's letters: DejaVu Serif Condensed Bold, from the fonts-dejavu-extra package.
QFont IndexFont();

// A white picture of the given size in pixels of ratio 1, with the device pixel ratio set,
// so that a painter on it draws in those pixels.
QImage NewPicture(QSize size, double ratio);

// The double-ended figure of a Jack (11), Queen (12) or King (13) inside frame.
void DrawCourt(QPainter& painter, const QRectF& frame, ArtSuit suit, int rank, SuitInks inks);

// The thin dark outline round a card; the pixel inside each corner is dark as well, so
// that the outline stays closed once the three corner pixels are cut away on the table.
// At a ratio above 1 each of those pixels is the block of device pixels the table maps
// it to, so the outline meets the cut corners.
void DrawEdge(QImage& image);
