/*
 * Builds each suit's sign as a vector path and picks its ink. SuitPath hands the suit to one
 * helper, which draws around the origin with y growing downwards, so -0.5 is the top edge and 0.5
 * the bottom. Spades and clubs are a body merged with Stem. Nothing is kept between calls.
 */
#include "Suits.h"

namespace {

QPainterPath Heart() {
    QPainterPath path;
    path.moveTo(0.0, -0.27);
    path.cubicTo(-0.03, -0.45, -0.16, -0.5, -0.27, -0.5);
    path.cubicTo(-0.42, -0.5, -0.5, -0.37, -0.5, -0.22);
    path.cubicTo(-0.5, 0.04, -0.22, 0.24, 0.0, 0.5);
    path.cubicTo(0.22, 0.24, 0.5, 0.04, 0.5, -0.22);
    path.cubicTo(0.5, -0.37, 0.42, -0.5, 0.27, -0.5);
    path.cubicTo(0.16, -0.5, 0.03, -0.45, 0.0, -0.27);
    path.closeSubpath();
    return path;
}

QPainterPath Diamond() {
    QPainterPath path;
    path.moveTo(0.0, -0.5);
    path.quadTo(0.16, -0.22, 0.39, 0.0);
    path.quadTo(0.16, 0.22, 0.0, 0.5);
    path.quadTo(-0.16, 0.22, -0.39, 0.0);
    path.quadTo(-0.16, -0.22, 0.0, -0.5);
    path.closeSubpath();
    return path;
}

// The foot shared by spades and clubs: a stem that flares out at the bottom.
QPainterPath Stem(double top) {
    QPainterPath path;
    path.moveTo(-0.05, top);
    path.quadTo(-0.06, 0.38, -0.2, 0.5);
    path.lineTo(0.2, 0.5);
    path.quadTo(0.06, 0.38, 0.05, top);
    path.closeSubpath();
    return path;
}

QPainterPath Spade() {
    QPainterPath path;
    path.moveTo(0.0, -0.5);
    path.cubicTo(-0.14, -0.28, -0.5, -0.08, -0.5, 0.14);
    path.cubicTo(-0.5, 0.3, -0.39, 0.38, -0.26, 0.38);
    path.cubicTo(-0.15, 0.38, -0.07, 0.32, -0.03, 0.24);
    path.lineTo(0.03, 0.24);
    path.cubicTo(0.07, 0.32, 0.15, 0.38, 0.26, 0.38);
    path.cubicTo(0.39, 0.38, 0.5, 0.3, 0.5, 0.14);
    path.cubicTo(0.5, -0.08, 0.14, -0.28, 0.0, -0.5);
    path.closeSubpath();
    // The stem starts at 0.1, well inside the body, whose notch lies at 0.24, so the union leaves
    // no gap between them.
    return path.united(Stem(0.1));
}

QPainterPath Club() {
    QPainterPath path;
    const double r = 0.215;
    path.addEllipse(QPointF(0.0, -0.285), r, r);
    path.addEllipse(QPointF(-0.27, 0.09), r, r);
    path.addEllipse(QPointF(0.27, 0.09), r, r);
    // The three leaves do not touch: the side ones lie 0.54 apart and their radii add up to 0.43.
    // This small disc overlaps all three and joins them.
    path.addEllipse(QPointF(0.0, 0.02), 0.13, 0.13);
    // The default odd-even rule would cut holes where the disc overlaps the leaves.
    path.setFillRule(Qt::WindingFill);
    return path.united(Stem(0.0)).simplified();
}

}  // namespace

QPainterPath SuitPath(ArtSuit suit) {
    switch (suit) {
        case ArtSuit::Spades:
            return Spade();
        case ArtSuit::Diamonds:
            return Diamond();
        case ArtSuit::Hearts:
            return Heart();
        case ArtSuit::Clubs:
            return Club();
    }
    return {};
}

bool IsRed(ArtSuit suit) {
    return suit == ArtSuit::Diamonds || suit == ArtSuit::Hearts;
}

QColor SuitColour(ArtSuit suit, SuitInks inks) {
    if (inks == SuitInks::FourColour && suit == ArtSuit::Diamonds)
        return QColor(16, 72, 200);
    if (inks == SuitInks::FourColour && suit == ArtSuit::Clubs)
        return QColor(0, 128, 40);
    // Hearts and spades come here under either set of inks.
    return IsRed(suit) ? QColor(204, 16, 32) : QColor(16, 16, 20);
}
