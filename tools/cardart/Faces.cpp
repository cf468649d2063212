/*
 * Draws the fronts of the cards. DrawFace works out one FaceLayout for the card size, and the
 * steps after it take their positions from that, in pixels of ratio 1; the device pixel ratio set
 * by NewPicture does the enlarging. The corner index is painted first, then the ace, the pips or,
 * through DrawCourt, the figure. The outline comes last, once the painter is gone, because
 * DrawEdge writes into the image directly.
 */
#include <QFont>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

#include "CardArt.h"

namespace {

// Where the corner index and the pips go at one deck size, in pixels.
struct FaceLayout {
    double indexX;       // centre of the index column
    double indexTop;     // top of the rank
    double rankHeight;   // height of the rank's letters
    double rankWidth;    // widest rank ("10") may be squeezed to this
    double indexPip;     // height of the suit sign under the rank
    double indexPipGap;  // between rank and sign
    // The signs reach half a pip beyond this area. It is centred on the card in both layouts, so
    // the pips of the upper and lower half mirror each other.
    QRectF pipArea;      // centres of the outer pips
    double pip;          // height of one pip
    // The ace of spades is drawn 1.2 times as high.
    double acePip;
    // Its edges lie on half pixels in both layouts, so that the frame's one-pixel line fills whole
    // pixels.
    QRectF courtFrame;
};

// The index keeps at least one white pixel between itself and the outline, "10" too.
const FaceLayout SMALL_LAYOUT = {5.7,
                                 3.0,
                                 7.0,
                                 7.0,
                                 5.4,
                                 1.6,
                                 QRectF(14.5, 10.5, 18.0, 46.0),
                                 8.0,
                                 19.0,
                                 QRectF(10.5, 6.5, 26.0, 54.0)};
const FaceLayout LARGE_LAYOUT = {7.3,
                                 4.0,
                                 9.4,
                                 10.0,
                                 7.6,
                                 2.0,
                                 QRectF(19.5, 15.0, 32.0, 66.0),
                                 12.5,
                                 30.0,
                                 QRectF(14.5, 9.5, 42.0, 77.0)};

constexpr QSize SMALL_SIZE(47, 67);
constexpr QSize LARGE_SIZE(71, 96);

// A length between the small and the large deck's, by where size lies between theirs;
// beyond the large deck, the large deck's length grown with the card.
double Between(double small, double large, int size, int smallSize, int largeSize) {
    // A card 142 wide has indexX = 7.3 * 142 / 71 = 14.6.
    if (size >= largeSize)
        return large * size / largeSize;
    // Cards smaller than the small deck keep its lengths, as t does not go below 0. A width of 59
    // gives t = 12 / 24 = 0.5 and so indexX = 6.5. The cast keeps the division from being done in
    // integers.
    const double t = std::max(0.0, double(size - smallSize) / (largeSize - smallSize));
    return small + (large - small) * t;
}

FaceLayout LayoutFor(QSize size) {
    // The two deck sizes take their tables unchanged, with no rounding from the arithmetic below.
    if (size == SMALL_SIZE)
        return SMALL_LAYOUT;
    if (size == LARGE_SIZE)
        return LARGE_LAYOUT;
    const FaceLayout& s = SMALL_LAYOUT;
    const FaceLayout& l = LARGE_LAYOUT;
    // Widths and horizontal positions follow the card's width, heights and vertical positions its
    // height, so a card of other proportions gets a layout stretched to match.
    auto x = [&](double small, double large) {
        return Between(small, large, size.width(), SMALL_SIZE.width(), LARGE_SIZE.width());
    };
    auto y = [&](double small, double large) {
        return Between(small, large, size.height(), SMALL_SIZE.height(), LARGE_SIZE.height());
    };
    auto rect = [&](const QRectF& small, const QRectF& large) {
        return QRectF(x(small.left(), large.left()), y(small.top(), large.top()),
                      x(small.width(), large.width()), y(small.height(), large.height()));
    };
    // The values are matched to the fields by position, so this list has to keep the order of
    // FaceLayout.
    return {x(s.indexX, l.indexX),         y(s.indexTop, l.indexTop),
            y(s.rankHeight, l.rankHeight), x(s.rankWidth, l.rankWidth),
            y(s.indexPip, l.indexPip),     y(s.indexPipGap, l.indexPipGap),
            rect(s.pipArea, l.pipArea),    y(s.pip, l.pip),
            y(s.acePip, l.acePip),         rect(s.courtFrame, l.courtFrame)};
}

// The rank must be 1 to 13, since rank - 1 is the index into the table: 1 gives "A" and 13 gives
// "K".
const char* RankText(int rank) {
    static const std::array<const char*, 13> TEXTS = {"A", "2", "3",  "4", "5", "6", "7",
                                                      "8", "9", "10", "J", "Q", "K"};
    return TEXTS[rank - 1];
}

QPainterPath RankPath(int rank, const FaceLayout& layout) {
    QPainterPath text;
    text.addText(0, 0, IndexFont(), RankText(rank));
    // Scale the letters to the index height; squeeze the widest ones to the column.
    const QRectF box = text.boundingRect();
    // The scale comes from the measured outline of the letters, so each rank has exactly the
    // layout's height whatever the font's size.
    const double scaleY = layout.rankHeight / box.height();
    // Only a rank that would be too wide is narrowed. An outline of 60 x 35, say, gets scaleY =
    // 0.2 in the small layout and would be 12 wide, so scaleX drops to 7 / 60.
    const double scaleX = std::min(scaleY, layout.rankWidth / box.width());
    QTransform transform;
    // The steps act on the points from last to first: the top middle of the letters goes to the
    // origin, is scaled there and then moved to its place in the index.
    transform.translate(layout.indexX, layout.indexTop);
    transform.scale(scaleX, scaleY);
    transform.translate(-box.center().x(), -box.top());
    return transform.map(text);
}

// Scaling and turning happen about the path's own origin, which lands on centre.
void FillSuit(QPainter& painter, ArtSuit suit, SuitInks inks, QPointF centre, double height,
              bool upsideDown) {
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    if (upsideDown)
        transform.rotate(180);
    transform.scale(height, height);
    painter.fillPath(transform.map(SuitPath(suit)), SuitColour(suit, inks));
}

// The rank and suit in the top-left corner, and turned round in the bottom-right.
void DrawIndex(QPainter& painter, ArtSuit suit, SuitInks inks, int rank, const FaceLayout& layout,
               QSize size) {
    const QPainterPath rankPath = RankPath(rank, layout);
    // The sign hangs below the real lower edge of the rank. In the small layout that is 3 + 7 =
    // 10, and the sign's centre is at 10 + 1.6 + 2.7 = 14.3.
    const QPointF pipCentre(
        layout.indexX, rankPath.boundingRect().bottom() + layout.indexPipGap + layout.indexPip / 2);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            // Moving to the far corner and turning there sends (x, y) to (width - x, height - y),
            // so the same path serves both corners.
            painter.translate(size.width(), size.height());
            painter.rotate(180);
        }
        painter.fillPath(rankPath, SuitColour(suit, inks));
        FillSuit(painter, suit, inks, pipCentre, layout.indexPip, false);
        painter.restore();
    }
}

// A place as a fraction of the layout's pipArea, so one arrangement fits every card size.
struct Pip {
    double column;  // 0 left, 0.5 middle, 1 right
    double row;     // 0 top .. 1 bottom
};

// The classic arrangement of the pips from 2 to 10.
std::vector<Pip> PipsOf(int rank) {
    const double third = 1.0 / 3.0;
    std::vector<Pip> pips;
    // Adds a left and right pair in one row.
    auto both = [&](double row) {
        pips.push_back({0, row});
        pips.push_back({1, row});
    };
    switch (rank) {
        case 2:
            pips = {{0.5, 0}, {0.5, 1}};
            break;
        case 3:
            pips = {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
            break;
        case 4:
        case 5:
            both(0);
            both(1);
            if (rank == 5)
                pips.push_back({0.5, 0.5});
            break;
        case 6:
        case 7:
        case 8:
            both(0);
            both(0.5);
            both(1);
            // The seven has its odd pip between the upper two rows only; the eight adds the
            // matching one below.
            if (rank >= 7)
                pips.push_back({0.5, 0.25});
            if (rank == 8)
                pips.push_back({0.5, 0.75});
            break;
        case 9:
        case 10:
            both(0);
            // Four rows a third apart. The ten's extra pips at 1/6 and 5/6 lie halfway between the
            // first two and the last two rows; the nine has one in the very middle.
            both(third);
            both(2 * third);
            both(1);
            if (rank == 9)
                pips.push_back({0.5, 0.5});
            else
                pips.insert(pips.end(), {{0.5, 1.0 / 6.0}, {0.5, 5.0 / 6.0}});
            break;
        default:
            break;
    }
    return pips;
}

void DrawPips(QPainter& painter, ArtSuit suit, SuitInks inks, int rank, const FaceLayout& layout) {
    const QRectF& area = layout.pipArea;
    for (const Pip& pip : PipsOf(rank)) {
        const QPointF centre(area.left() + pip.column * area.width(),
                             area.top() + pip.row * area.height());
        // Pips below the middle stand on their heads, those on the middle row stay upright. The
        // small eight's pip at row 0.75 is centred on (23.5, 45) and turned.
        FillSuit(painter, suit, inks, centre, layout.pip, pip.row > 0.5);
    }
}

void DrawAce(QPainter& painter, ArtSuit suit, SuitInks inks, const FaceLayout& layout, QSize size) {
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    if (suit != ArtSuit::Spades) {
        FillSuit(painter, suit, inks, centre, layout.acePip, false);
        return;
    }
    // The ace of spades carries the big ornamented sign.
    const double height = layout.acePip * 1.2;
    FillSuit(painter, suit, inks, centre, height, false);
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    // A second spade, 0.55 times the size, is drawn as a white line inside the filled one. The
    // shift below is in units of the path, so it grows with the sign: about one pixel upwards on
    // the small deck.
    transform.scale(height * 0.55, height * 0.55);
    transform.translate(0, -0.08);
    // The pen and brush are not put back; DrawFace paints nothing more with this painter after the
    // ace.
    painter.setPen(QPen(Qt::white, height / 40.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(transform.map(SuitPath(ArtSuit::Spades)));
}

}  // namespace

QSize FaceSize(bool large) {
    return large ? LARGE_SIZE : SMALL_SIZE;
}

QFont IndexFont() {
    // RankPath scales the outline to the layout, so the 40 points do not set the size of the
    // index.
    QFont font("DejaVu Serif", 40, QFont::Bold);
    font.setStretch(QFont::Condensed);
    return font;
}

QImage DrawFace(ArtSuit suit, int rank, QSize size, SuitInks inks, double ratio) {
    const FaceLayout layout = LayoutFor(size);
    QImage image = NewPicture(size, ratio);
    {
        // The block ends the painter before DrawEdge changes the same image.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawIndex(painter, suit, inks, rank, layout, size);
        if (rank == 1)
            DrawAce(painter, suit, inks, layout, size);
        else if (rank <= 10)
            DrawPips(painter, suit, inks, rank, layout);
        else
            DrawCourt(painter, layout.courtFrame, suit, rank, inks);
    }
    // Drawn last so that nothing painted on the face can cover the outline.
    DrawEdge(image);
    return image;
}
