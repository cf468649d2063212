/*
 * Paints the backs of the playing cards. DrawBack makes the picture, clips the painter to the area
 * inside a margin, hands that area to the routine its number picks, and draws the edge once the
 * painter is gone. The routines place their shapes mostly by fractions of the area, so that a
 * design fits both deck sizes, while the trellis counts in whole pixels and is given its period.
 * Shapes are laid from back to front, and pen, brush and clip stay set on the shared painter until
 * something changes them.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "CardArt.h"

namespace {

// A fixed pseudo-random sequence, so that stars and bubbles sit where they sat last time.
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : m_state(seed) {}
    // The state steps on modulo 2^32, and its upper 24 bits are divided by 2^24, so the result can
    // be 0 but never reaches 1. Each call moves the sequence on: one call more or fewer in a
    // drawing loop shifts everything drawn after it.
    double Next() {  // 0 .. 1
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / 16777216.0;
    }

  private:
    uint32_t m_state;
};

enum class Daytime { Day, Twilight, Night };

// The colours of one landscape. SkyOf fills them by position, so a field moved here has to move in
// each of its lists as well.
struct Sky {
    QColor top;
    QColor horizon;
    QColor mountains;
    QColor farHills;
    QColor nearHills;
    QColor water;
    QColor tree;
};

Sky SkyOf(Daytime time) {
    switch (time) {
        case Daytime::Day:
            return {QColor(52, 118, 210), QColor(170, 214, 240), QColor(120, 140, 170),
                    QColor(100, 170, 80), QColor(60, 135, 55),   QColor(80, 150, 210),
                    QColor(30, 90, 40)};
        case Daytime::Twilight:
            return {QColor(60, 44, 110), QColor(250, 160, 90), QColor(110, 80, 120),
                    QColor(80, 80, 70),  QColor(50, 60, 45),   QColor(200, 120, 110),
                    QColor(30, 36, 28)};
        case Daytime::Night:
            return {QColor(6, 10, 36),  QColor(30, 44, 96), QColor(34, 40, 70), QColor(22, 44, 36),
                    QColor(14, 30, 24), QColor(30, 44, 90), QColor(8, 18, 14)};
    }
    // Reached only with a value outside the enum; the colours are then invalid QColors.
    return {};
}

// Outlines one row of hills: 49 points along a sine curve, closed through the bottom corners.
// Level and height are fractions of the area counted from the top, and the crest runs between
// level - height and level: 0.64 and 0.06 keep it between 0.58 and 0.64. Waves is the number of
// full periods across the width, phase the start in radians.
QPainterPath Hills(const QRectF& area, double level, double height, double waves, double phase) {
    QPainterPath path;
    path.moveTo(area.left(), area.bottom());
    for (int i = 0; i <= 48; ++i) {
        const double x = area.left() + area.width() * i / 48.0;
        const double y =
            area.top() + area.height() * level -
            area.height() * height * (0.5 + 0.5 * std::sin(phase + waves * 6.2832 * i / 48.0));
        path.lineTo(x, y);
    }
    path.lineTo(area.right(), area.bottom());
    path.closeSubpath();
    return path;
}

// The time-of-day picture: a valley under the sky, with the sun high, the sun setting,
// or the moon and the stars.
void DrawLandscape(QPainter& painter, const QRectF& area, Daytime time) {
    const Sky sky = SkyOf(time);
    const double w = area.width();
    const double h = area.height();
    // The gradient ends at 62% of the height, where the mountains have their foot; below that the
    // horizon colour simply continues.
    QLinearGradient air(area.topLeft(), QPointF(area.left(), area.top() + h * 0.62));
    air.setColorAt(0, sky.top);
    air.setColorAt(1, sky.horizon);
    painter.fillRect(area, air);
    // Holds for the whole landscape: with a pen set, every star, cloud and hill would get an
    // outline.
    painter.setPen(Qt::NoPen);

    if (time == Daytime::Night) {
        Scatter scatter(17);
        for (int i = 0; i < 40; ++i) {
            const QPointF at(area.left() + scatter.Next() * w,
                             area.top() + scatter.Next() * h * 0.5);
            // One number sets both opacity and size, so bright stars are also the larger ones: 0
            // gives alpha 120 and radius 0.35, values near 1 give almost 255 and 0.8.
            const double bright = scatter.Next();
            painter.setBrush(QColor(255, 255, 230, static_cast<int>(120 + 135 * bright)));
            painter.drawEllipse(at, 0.35 + 0.45 * bright, 0.35 + 0.45 * bright);
        }
        // A crescent: the full disc with the night sky laid over one side.
        const QPointF moon(area.left() + w * 0.3, area.top() + h * 0.17);
        const double r = w * 0.12;
        QPainterPath disc;
        disc.addEllipse(moon, r, r);
        QPainterPath bite;
        // The bite is nearly as large as the disc and sits about 0.6 r to its upper right, which
        // leaves the crescent on the left. It is cut out of the path, not painted over it, so the
        // sky and stars behind stay visible.
        bite.addEllipse(moon + QPointF(r * 0.55, -r * 0.25), r * 0.9, r * 0.9);
        painter.setBrush(QColor(250, 244, 200));
        painter.drawPath(disc.subtracted(bite));
    } else {
        const bool day = time == Daytime::Day;
        const QPointF sun = day ? QPointF(area.left() + w * 0.7, area.top() + h * 0.16)
                                : QPointF(area.left() + w * 0.5, area.top() + h * 0.47);
        const double r = w * (day ? 0.1 : 0.15);
        // The glow fades to alpha 0 exactly at the radius of the ellipse drawn with it, so it has
        // no visible rim. The sun's disc must follow it, or the glow would tint the disc.
        QRadialGradient glow(sun, r * 2.4);
        glow.setColorAt(0, day ? QColor(255, 250, 200, 200) : QColor(255, 200, 120, 220));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(glow);
        painter.drawEllipse(sun, r * 2.4, r * 2.4);
        painter.setBrush(day ? QColor(255, 222, 70) : QColor(255, 130, 60));
        painter.drawEllipse(sun, r, r);
        if (day) {
            painter.setBrush(QColor(255, 255, 255, 230));
            // The three centres lie closer together than one ellipse is wide (0.08 against 0.18 of
            // the width), so they merge into a single cloud.
            for (QPointF c : {QPointF(0.22, 0.2), QPointF(0.3, 0.18), QPointF(0.37, 0.21)})
                painter.drawEllipse(QPointF(area.left() + w * c.x(), area.top() + h * c.y()),
                                    w * 0.09, h * 0.035);
        }
    }

    // Mountains far off, then the hills, a lake and a tree in front.
    QPainterPath range;
    range.moveTo(area.left(), area.top() + h * 0.58);
    // Pairs of x and y fractions, y counted from the top, so 0.36 is the highest summit and 0.53 a
    // dip. They run from left to right and end at x = 1.0, where the outline drops to the foot
    // line and returns along it.
    const double peaks[][2] = {{0.12, 0.42}, {0.25, 0.53}, {0.42, 0.36}, {0.6, 0.5},
                               {0.78, 0.4},  {0.92, 0.5},  {1.0, 0.46}};
    for (const auto& peak : peaks)
        range.lineTo(area.left() + w * peak[0], area.top() + h * peak[1]);
    range.lineTo(area.right(), area.top() + h * 0.62);
    range.lineTo(area.left(), area.top() + h * 0.62);
    range.closeSubpath();
    painter.setBrush(sky.mountains);
    painter.drawPath(range);
    painter.setBrush(sky.farHills);
    painter.drawPath(Hills(area, 0.64, 0.06, 1.5, 0.3));
    // The lake comes between the two rows of hills: it lies on the far ones, and the near ones
    // then cover its front shore.
    painter.setBrush(sky.water);
    painter.drawEllipse(QPointF(area.left() + w * 0.62, area.top() + h * 0.8), w * 0.3, h * 0.05);
    painter.setBrush(sky.nearHills);
    QPainterPath nearHills = Hills(area, 0.86, 0.08, 1.0, 2.2);
    painter.drawPath(nearHills);
    // The trunk reaches from 0.75 to 0.83 of the height, and the near hills' crest at this x is
    // also about 0.83, so the tree stands on the slope. A change to those hills can leave it
    // floating. The two crowns are drawn later and hide the trunk's top.
    const QPointF trunk(area.left() + w * 0.2, area.top() + h * 0.8);
    painter.setBrush(sky.tree.darker(150));
    painter.drawRect(QRectF(trunk.x() - w * 0.015, trunk.y() - h * 0.05, w * 0.03, h * 0.08));
    painter.setBrush(sky.tree);
    painter.drawEllipse(QPointF(trunk.x(), trunk.y() - h * 0.09), w * 0.07, h * 0.065);
    painter.drawEllipse(QPointF(trunk.x(), trunk.y() - h * 0.14), w * 0.05, h * 0.05);
}

void DrawMarbles(QPainter& painter, const QRectF& area) {
    QLinearGradient cloth(area.topLeft(), area.bottomRight());
    cloth.setColorAt(0, QColor(236, 226, 200));
    cloth.setColorAt(1, QColor(214, 198, 164));
    painter.fillRect(area, cloth);
    painter.setPen(Qt::NoPen);
    const QColor colours[] = {QColor(210, 40, 50),  QColor(40, 100, 210), QColor(40, 160, 80),
                              QColor(240, 180, 30), QColor(140, 60, 180), QColor(20, 170, 190)};
    const double r = area.width() * 0.13;
    int index = 0;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column, ++index) {
            const double shift = row % 2 ? 0.5 : 0.0;
            const QPointF c(area.left() + area.width() * (0.2 + 0.3 * column + 0.15 * shift -
                                                          (row % 2 ? 0.075 : 0.0)),
                            area.top() + area.height() * (0.12 + 0.19 * row));
            // Six colours over rows of three repeat every second row: rows 0, 2 and 4 show the
            // first three, rows 1 and 3 the others.
            const QColor colour = colours[index % 6];
            // The shadow on the cloth, the glass, a swirl inside it and the light on it.
            painter.setBrush(QColor(60, 40, 20, 60));
            painter.drawEllipse(c + QPointF(r * 0.25, r * 0.3), r, r * 0.9);
            // The gradient's centre is about 0.5 r up and left of the marble's, so the far rim at
            // the lower right is about 1.5 r away. That is the gradient's radius, and the darkest
            // shade falls just there.
            QRadialGradient glass(c - QPointF(r * 0.35, r * 0.35), r * 1.5);
            glass.setColorAt(0, colour.lighter(170));
            glass.setColorAt(0.5, colour);
            glass.setColorAt(1, colour.darker(220));
            painter.setBrush(glass);
            painter.drawEllipse(c, r, r);
            QPainterPath swirl;
            swirl.moveTo(c + QPointF(-r * 0.7, r * 0.2));
            swirl.cubicTo(c + QPointF(-r * 0.2, -r * 0.6), c + QPointF(r * 0.2, r * 0.6),
                          c + QPointF(r * 0.7, -r * 0.2));
            // Without a brush only the stroke shows; otherwise the open curve would be filled. The
            // pen goes off again afterwards, or the highlight and the next marble's shadow would
            // be outlined.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(255, 255, 255, 110), r * 0.22, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(swirl);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 210));
            painter.drawEllipse(c - QPointF(r * 0.38, r * 0.42), r * 0.22, r * 0.16);
        }
    }
}

// A close diagonal trellis inside a double rule, round a medallion: the old
// pattern of card backs, in one ink.
void DrawTraditional(QPainter& painter, const QRectF& area, const QColor& ink, int period) {
    painter.fillRect(area, Qt::white);
    // Without smoothing the diagonals stay plain white on plain ink; the medallion's curves need
    // it back on.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect inner = area.toRect().adjusted(2, 2, -2, -2);
    painter.fillRect(inner, ink);
    const QPoint centre = inner.center();
    // The ink starts 2 pixels inside the white area, and the clip lies 1 pixel further in. That
    // leaves a white band and an unbroken ink line which the trellis cannot cross.
    painter.setClipRect(inner.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    // Width plus height is long enough for the diagonals to cover every corner. A 39 by 59 field
    // gives 98, so k runs from -98 in steps of the period, and each k draws two lines crossing at
    // that distance from the centre, level with it.
    const int reach = inner.width() + inner.height();
    for (int k = -reach; k <= reach; k += period) {
        painter.drawLine(centre + QPoint(k - reach, -reach), centre + QPoint(k + reach, reach));
        painter.drawLine(centre + QPoint(k - reach, reach), centre + QPoint(k + reach, -reach));
    }
    // This drops the caller's clip too, which the clip above had replaced. The medallion does not
    // need one: it is centred and takes half the width and about a third of the height.
    painter.setClipping(false);
    // The centre medallion: a white oval with a rosette in it.
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF medallion(0, 0, inner.width() * 0.5, inner.height() * 0.34);
    QRectF oval = medallion;
    oval.moveCenter(QRectF(inner).center());
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(Qt::white);
    painter.drawEllipse(oval);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int petal = 0; petal < 8; ++petal) {
        QPainterPath leaf;
        // The petal stands above the origin, from 0.04 to 0.44 of the oval's height away from it,
        // so it stays within the oval's half height of 0.5.
        leaf.addEllipse(QPointF(0, -oval.height() * 0.24), oval.width() * 0.08,
                        oval.height() * 0.2);
        QTransform turn;
        // QTransform applies the later call first: the petal turns about the origin and is then
        // moved to the oval's centre. Swapped, the petals would scatter round the picture's
        // corner.
        turn.translate(oval.center().x(), oval.center().y());
        turn.rotate(petal * 45.0);
        painter.drawPath(turn.map(leaf));
    }
    painter.setBrush(Qt::white);
    // The radius of 0.08 covers the petals' inner ends, which begin at 0.04.
    painter.drawEllipse(oval.center(), oval.height() * 0.08, oval.height() * 0.08);
}

void DrawBubbles(QPainter& painter, const QRectF& area) {
    QLinearGradient deep(area.topLeft(), area.bottomLeft());
    deep.setColorAt(0, QColor(14, 26, 52));
    deep.setColorAt(1, QColor(4, 8, 20));
    painter.fillRect(area, deep);
    // Centres may fall right at the border, so the clip cuts off what sticks out.
    painter.setClipRect(area);
    Scatter scatter(5);
    const double unit = area.width();
    for (int i = 0; i < 22; ++i) {
        const QPointF c(area.left() + scatter.Next() * area.width(),
                        area.top() + scatter.Next() * area.height());
        // The product of two numbers below 1 is mostly small, so small bubbles outnumber large
        // ones. Radii run from 0.06 to just under 0.2 of the width.
        const double r = unit * (0.04 + 0.14 * scatter.Next() * scatter.Next() + 0.02);
        QRadialGradient body(c, r);
        body.setColorAt(0, QColor(60, 120, 180, 20));
        body.setColorAt(0.8, QColor(80, 160, 210, 60));
        body.setColorAt(1, QColor(150, 210, 240, 150));
        // The floor of 0.6 keeps the rims of small bubbles visible; it applies below a radius of
        // 7.5.
        painter.setPen(QPen(QColor(160, 220, 255, 140), std::max(0.6, r * 0.08)));
        painter.setBrush(body);
        painter.drawEllipse(c, r, r);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 245, 255, 190));
        painter.drawEllipse(c + QPointF(-r * 0.42, -r * 0.42), r * 0.2, r * 0.14);
    }
    painter.setClipping(false);
}

}  // namespace

QImage DrawBack(int back, QSize size, double ratio) {
    QImage image = NewPicture(size, ratio);
    // The trellis of the small deck (5 pixels) up to the large deck's width, then grown.
    const int width = size.width();
    // Rounded to whole pixels so that the lines stay evenly spaced: width 71 gives 6, width 142
    // gives 12.
    const int period = width < 71 ? 5 : static_cast<int>(std::lround(6.0 * width / 71));
    {
        // The block ends the painter before DrawEdge gets the image, since a QImage takes only one
        // active painter at a time.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A white margin inside the edge, as printed backs have: 2 pixels on the small
        // deck, 3 on the large one.
        const int margin = std::max(2, static_cast<int>(std::lround(3.0 * width / 71)));
        const QRectF area(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
        painter.setClipRect(area);
        switch (back) {
            case 1:
                DrawLandscape(painter, area, Daytime::Day);
                break;
            case 2:
                DrawLandscape(painter, area, Daytime::Twilight);
                break;
            case 3:
                DrawLandscape(painter, area, Daytime::Night);
                break;
            case 4:
                DrawMarbles(painter, area);
                break;
            case 5:
                DrawTraditional(painter, area, QColor(30, 60, 160), period);
                break;
            case 6:
                DrawTraditional(painter, area, QColor(176, 24, 40), period);
                break;
            case 7:
                DrawBubbles(painter, area);
                break;
            // An unknown number is no error: the picture keeps its blank ground and still gets its
            // edge.
            default:
                break;
        }
    }
    DrawEdge(image);
    return image;
}
