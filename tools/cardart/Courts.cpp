/*
 * Paints the court cards' figures from vector paths. DrawCourt fits a half figure into the frame
 * with one scale, paints it twice, the second time turned by 180 degrees about the frame's centre,
 * and then lays the frame and the middle line on top. Each half goes through DrawFigure to the
 * painter for its rank, which stacks shapes from back to front, so the order of its calls decides
 * what hides what. The outline pen is set once per half in DrawCourt; the shapes mostly change
 * only the brush and rely on that pen staying in place.
 */
#include <QPainterPath>

#include <cmath>

#include "CardArt.h"

namespace {

constexpr int JACK = 11;
constexpr int QUEEN = 12;
constexpr int KING = 13;

// Each half figure is drawn in a box 100 wide and 84 high whose bottom edge is the
// middle of the card.
constexpr double BOX_WIDTH = 100.0;
// Here y grows downwards, so y = 84 lies on the middle of the card and small y values are near its
// edge.
constexpr double BOX_HEIGHT = 84.0;

const QColor INK(30, 28, 36);
const QColor SKIN(246, 214, 182);
const QColor GOLD(240, 190, 40);
const QColor WHITE_HAIR(236, 236, 230);

// The trim must stand out from the robe, which is why Diamonds, with a golden robe, take red
// instead of GOLD.
struct Palette {
    QColor robe;
    QColor trim;
};

Palette PaletteOf(ArtSuit suit) {
    switch (suit) {
        case ArtSuit::Spades:
            return {QColor(40, 72, 160), GOLD};
        case ArtSuit::Hearts:
            return {QColor(190, 30, 40), GOLD};
        case ArtSuit::Diamonds:
            return {QColor(214, 150, 20), QColor(190, 30, 40)};
        case ArtSuit::Clubs:
            return {QColor(40, 110, 60), GOLD};
    }
    // Reached only by a value that has no case above; both colours are then invalid QColors.
    return {};
}

// Fills the path and strokes it with whatever pen the caller has set. The brush stays changed
// afterwards.
void Shape(QPainter& painter, const QPainterPath& path, const QColor& fill) {
    painter.setBrush(fill);
    painter.drawPath(path);
}

// The first point need not be repeated at the end: closeSubpath draws the last side, so the
// outline has no gap.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

void DrawRobe(QPainter& painter, const Palette& palette) {
    QPainterPath robe;
    // The hem lies at y = 86, two units past the box, so the halves overlap at the middle of the
    // card and leave no strip of background between them.
    robe.moveTo(14, 86);
    robe.cubicTo(16, 66, 28, 56, 50, 56);
    robe.cubicTo(72, 56, 84, 66, 86, 86);
    robe.closeSubpath();
    Shape(painter, robe, palette.robe);
    // The front band and the collar.
    Shape(painter, Polygon({{44, 58}, {56, 58}, {58, 86}, {42, 86}}), palette.trim);
    QPainterPath collar;
    // Two curves between the same ends make a crescent. A quadratic curve goes only halfway to its
    // control point, so at x = 50 the collar runs from y = 60 to y = 63.
    collar.moveTo(32, 58);
    collar.quadTo(50, 68, 68, 58);
    collar.quadTo(50, 62, 32, 58);
    Shape(painter, collar, palette.trim);
    // A row of buttons down the band.
    for (double y : {66.0, 74.0, 82.0})
        Shape(
            painter,
            [&] {
                QPainterPath dot;
                dot.addEllipse(QPointF(50, y), 1.8, 1.8);
                return dot;
            }(),
            palette.robe);
}

// Called after the held object is drawn, so that the hand covers the shaft, grip or stem.
void DrawHand(QPainter& painter, QPointF at) {
    QPainterPath hand;
    hand.addEllipse(at, 4.0, 3.6);
    Shape(painter, hand, SKIN);
}

void DrawHead(QPainter& painter) {
    // The neck comes first: the head reaches down to y = 51 and hides the neck's upper end at y =
    // 46.
    Shape(painter, Polygon({{45, 46}, {55, 46}, {55, 57}, {45, 57}}), SKIN);
    QPainterPath head;
    head.addEllipse(QPointF(50, 38), 11.5, 13);
    Shape(painter, head, SKIN);
}

void DrawFeatures(QPainter& painter, bool beard) {
    painter.save();
    // The eyes get no outline. At a scale of 0.26 their radius is about 0.4 pixel, less than the
    // 0.7 pixel pen, which would swell them into blots.
    painter.setPen(Qt::NoPen);
    painter.setBrush(INK);
    painter.drawEllipse(QPointF(45.5, 36), 1.6, 1.6);
    painter.drawEllipse(QPointF(54.5, 36), 1.6, 1.6);
    painter.restore();
    painter.save();
    // The restore above brought the caller's pen back, so mouth and nose take the width of the
    // figure's outline and change only its colour.
    painter.setPen(QPen(QColor(180, 50, 50), painter.pen().widthF()));
    // A beard leaves out the mouth, since the King's beard begins at y = 44 in the middle, right
    // where this line would be.
    if (!beard)
        painter.drawLine(QPointF(46.5, 44), QPointF(53.5, 44));
    painter.setPen(QPen(QColor(170, 120, 90), painter.pen().widthF()));
    painter.drawLine(QPointF(50, 37.5), QPointF(49, 41));
    painter.restore();
}

// A tall crown with three points, each with a ball, and a red stone in its band.
void DrawKingCrown(QPainter& painter) {
    Shape(painter, Polygon({{36, 29}, {35, 12}, {42, 20}, {50, 8}, {58, 20}, {65, 12}, {64, 29}}),
          GOLD);
    // The band covers the crown's lower edge at y = 29 and gives the stone its ground.
    Shape(painter, Polygon({{36, 25}, {64, 25}, {64, 30}, {36, 30}}), GOLD);
    for (QPointF tip : {QPointF(35, 11), QPointF(50, 7), QPointF(65, 11)}) {
        QPainterPath ball;
        ball.addEllipse(tip, 2.2, 2.2);
        Shape(painter, ball, GOLD);
    }
    QPainterPath stone;
    stone.addEllipse(QPointF(50, 27.5), 2.4, 2.0);
    Shape(painter, stone, QColor(200, 20, 40));
}

void DrawKing(QPainter& painter, const Palette& palette) {
    DrawRobe(painter, palette);
    // Hair over the ears, then the head, then the full white beard.
    QPainterPath hair;
    // The hair is 14 units wide to each side and the head 11.5, so 2.5 units of hair show beside
    // the face.
    hair.addEllipse(QPointF(50, 36), 14, 13);
    Shape(painter, hair, WHITE_HAIR);
    DrawHead(painter);
    QPainterPath beard;
    beard.moveTo(38, 38);
    beard.cubicTo(38, 52, 44, 60, 50, 62);
    beard.cubicTo(56, 60, 62, 52, 62, 38);
    beard.cubicTo(58, 46, 42, 46, 38, 38);
    Shape(painter, beard, WHITE_HAIR);
    QPainterPath moustache;
    moustache.moveTo(43, 44);
    moustache.quadTo(50, 39, 57, 44);
    moustache.quadTo(50, 42, 43, 44);
    Shape(painter, moustache, WHITE_HAIR);
    DrawFeatures(painter, true);
    // The crown follows hair and head because its band has to hide the top of both.
    DrawKingCrown(painter);
    // The sword, raised behind the right shoulder.
    Shape(painter, Polygon({{80, 14}, {84, 10}, {84, 66}, {80, 66}}), QColor(200, 204, 214));
    Shape(painter, Polygon({{73, 64}, {91, 64}, {91, 68}, {73, 68}}), GOLD);
    Shape(painter, Polygon({{80.5, 68}, {83.5, 68}, {83.5, 78}, {80.5, 78}}), QColor(110, 60, 30));
    DrawHand(painter, QPointF(82, 72));
}

void DrawQueen(QPainter& painter, const Palette& palette) {
    // Long hair falling to the shoulders behind the head.
    QPainterPath hair;
    hair.moveTo(36, 38);
    hair.cubicTo(34, 20, 66, 20, 64, 38);
    hair.cubicTo(66, 48, 68, 56, 70, 60);
    hair.lineTo(30, 60);
    hair.cubicTo(32, 56, 34, 48, 36, 38);
    Shape(painter, hair, QColor(150, 90, 40));
    // Unlike the other two figures, the robe is painted after the hair, so that the hair's
    // straight lower edge at y = 60 disappears behind the shoulders.
    DrawRobe(painter, palette);
    DrawHead(painter);
    QPainterPath fringe;
    fringe.moveTo(38.5, 34);
    fringe.cubicTo(40, 24, 60, 24, 61.5, 34);
    fringe.cubicTo(56, 29, 44, 29, 38.5, 34);
    Shape(painter, fringe, QColor(150, 90, 40));
    DrawFeatures(painter, false);
    // A low crown of rounded arches.
    QPainterPath crown;
    crown.moveTo(39, 28);
    crown.lineTo(39, 20);
    crown.quadTo(42.5, 14, 46, 20);
    crown.quadTo(50, 12, 54, 20);
    crown.quadTo(57.5, 14, 61, 20);
    crown.lineTo(61, 28);
    crown.closeSubpath();
    Shape(painter, crown, GOLD);
    for (QPointF tip : {QPointF(42.5, 15), QPointF(50, 13), QPointF(57.5, 15)}) {
        QPainterPath pearl;
        pearl.addEllipse(tip, 1.8, 1.8);
        Shape(painter, pearl, Qt::white);
    }
    QPainterPath stone;
    stone.addEllipse(QPointF(50, 24.5), 2.0, 2.0);
    Shape(painter, stone, QColor(40, 90, 200));
    // The flower in her hand.
    painter.save();
    // The stem is a stroke, not a shape, so it needs a pen of its own. Its width is in box units
    // and grows with the figure; the restore gives the petals their outline pen back.
    painter.setPen(QPen(QColor(40, 120, 40), 2.0));
    painter.drawLine(QPointF(20, 80), QPointF(20, 44));
    painter.restore();
    Shape(painter, Polygon({{20, 62}, {11, 56}, {20, 58}}), QColor(60, 150, 60));
    for (int petal = 0; petal < 5; ++petal) {
        QPainterPath leaf;
        // Each petal is built above the origin, then turned by a multiple of 72 degrees and moved
        // to the flower's centre: the first one ends up centred on (20, 37.8). The inner ends meet
        // under the golden heart drawn last.
        leaf.addEllipse(QPointF(0, -4.2), 2.6, 3.6);
        QTransform turn;
        turn.translate(20, 42);
        turn.rotate(petal * 72.0);
        Shape(painter, turn.map(leaf), QColor(220, 40, 80));
    }
    QPainterPath heart;
    heart.addEllipse(QPointF(20, 42), 2.2, 2.2);
    Shape(painter, heart, GOLD);
    DrawHand(painter, QPointF(20, 66));
}

void DrawJack(QPainter& painter, const Palette& palette) {
    DrawRobe(painter, palette);
    QPainterPath hair;
    hair.addEllipse(QPointF(50, 34), 13, 11);
    Shape(painter, hair, QColor(110, 70, 30));
    DrawHead(painter);
    DrawFeatures(painter, false);
    // A flat cap worn aslant, with a feather.
    QPainterPath feather;
    // Painted before the cap, which hides the feather's root.
    feather.moveTo(58, 22);
    feather.cubicTo(66, 14, 74, 10, 82, 6);
    feather.cubicTo(76, 14, 68, 20, 60, 26);
    feather.closeSubpath();
    Shape(painter, feather, Qt::white);
    QPainterPath cap;
    cap.moveTo(34, 30);
    cap.cubicTo(32, 16, 66, 14, 68, 26);
    cap.cubicTo(58, 24, 44, 26, 34, 30);
    // A factor of 130 divides the brightness by 1.3, so the cap keeps the suit's colour but
    // differs from the robe.
    Shape(painter, cap, palette.robe.darker(130));
    Shape(painter, Polygon({{37, 27}, {65, 24}, {66, 28}, {37, 31}}), palette.trim);
    // The halberd on his shoulder.
    Shape(painter, Polygon({{79, 10}, {82, 10}, {82, 84}, {79, 84}}), QColor(120, 70, 30));
    Shape(painter, Polygon({{82, 16}, {92, 12}, {94, 20}, {92, 28}, {82, 24}}),
          QColor(200, 204, 214));
    Shape(painter, Polygon({{79, 10}, {80.5, 2}, {82, 10}}), QColor(200, 204, 214));
    DrawHand(painter, QPointF(80.5, 64));
}

// The rank must be 11, 12 or 13; for others no figure is drawn.
void DrawFigure(QPainter& painter, ArtSuit suit, int rank) {
    const Palette palette = PaletteOf(suit);
    if (rank == KING)
        DrawKing(painter, palette);
    else if (rank == QUEEN)
        DrawQueen(painter, palette);
    else if (rank == JACK)
        DrawJack(painter, palette);
}

}  // namespace

void DrawCourt(QPainter& painter, const QRectF& frame, ArtSuit suit, int rank, SuitInks inks) {
    // The smaller ratio wins, so the half figure fits both ways and keeps its proportions. A 26 x
    // 54 frame gives min(0.26, 0.32) = 0.26, and the half figure is then 21.84 of the 27 available
    // pixels high.
    const double scale = std::min(frame.width() / BOX_WIDTH, frame.height() / 2.0 / BOX_HEIGHT);
    const QColor frameColour = SuitColour(suit, inks);

    painter.save();
    painter.setClipRect(frame);
    painter.fillRect(frame, QColor(255, 252, 240));
    for (int turn = 0; turn < 2; ++turn) {
        // Undoes the move and the scale after each half, so that the second turn starts from the
        // frame's own coordinates.
        painter.save();
        if (turn == 1) {
            painter.translate(frame.center());
            painter.rotate(180);
            painter.translate(-frame.center());
        }
        // Puts the box's bottom middle, (50, 84), on the frame's centre. With the centre at (23.5,
        // 33.5) and a scale of 0.26 the box starts at (10.5, 11.66).
        painter.translate(frame.center().x() - scale * BOX_WIDTH / 2,
                          frame.center().y() - scale * BOX_HEIGHT);
        painter.scale(scale, scale);
        // The painter is scaled already, so dividing by the scale keeps the outline 0.7 pixel wide
        // at every card size.
        painter.setPen(QPen(INK, 0.7 / scale));
        DrawFigure(painter, suit, rank);
        // The suit sign in the upper corner of each half.
        QTransform sign;
        sign.translate(12, 12);
        sign.scale(16, 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(frameColour);
        painter.drawPath(sign.map(SuitPath(suit)));
        painter.restore();
    }
    // Lifts the clip before the frame is drawn: half the width of its line lies outside the frame
    // and would be cut off.
    painter.restore();

    painter.save();
    painter.setPen(QPen(frameColour, 1.0));
    painter.setBrush(Qt::NoBrush);
    // A line one pixel wide fills a row only when centred on it. A centre of 48 becomes 48.5 and
    // fills row 48; at 48 the line would blur over rows 47 and 48.
    const double middle = std::floor(frame.center().y()) + 0.5;  // on a pixel row
    painter.drawLine(QPointF(frame.left(), middle), QPointF(frame.right(), middle));
    painter.drawRect(frame);
    painter.restore();
}
