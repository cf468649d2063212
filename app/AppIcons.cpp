#include "app/AppIcons.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cmath>

namespace {

constexpr int TOOLBAR_IMAGE_WIDTH = 16;
constexpr int TOOLBAR_IMAGE_HEIGHT = 15;
constexpr int TOOLBAR_IMAGE_COUNT = 6;
// Light grey in the toolbar bitmap is the button face: it shows the toolbar's own colour.
constexpr QRgb BUTTON_FACE = qRgb(192, 192, 192);

// The ratio of the sharpest screen, rounded up to a whole one; 1 when none is sharper.
int SharpRatio() {
    return static_cast<int>(std::ceil(qGuiApp->devicePixelRatio() - 0.01));
}

// The drawing at ratio times its size, or nothing at ratio 1: there the hand-drawn pixels
// stand, and the SVG reader is not even loaded.
QImage Sharp(const QString& svg, QSize size, int ratio) {
    if (ratio <= 1)
        return {};
    QImageReader reader(svg);
    reader.setScaledSize(size * ratio);
    return reader.read();
}

QIcon WithSharpVariant(const QString& xpm, const QString& svg) {
    QIcon icon(xpm);
    const QImage sharp = Sharp(svg, QSize(32, 32), SharpRatio());
    if (!sharp.isNull())
        icon.addPixmap(QPixmap::fromImage(sharp));
    return icon;
}

}  // namespace

QIcon ProgramIcon() {
    return WithSharpVariant(QStringLiteral(":/app/program_icon.xpm"),
                            QStringLiteral(":/app/icons/corvane.svg"));
}

QIcon GameIcon() {
    return WithSharpVariant(QStringLiteral(":/app/game_icon.xpm"),
                            QStringLiteral(":/app/icons/game.svg"));
}

std::vector<QIcon> ToolbarIcons() {
    QImage strip =
        QImage(QStringLiteral(":/app/toolbar.xpm")).convertToFormat(QImage::Format_ARGB32);
    std::vector<QIcon> icons;
    if (strip.width() < TOOLBAR_IMAGE_WIDTH * TOOLBAR_IMAGE_COUNT ||
        strip.height() < TOOLBAR_IMAGE_HEIGHT)
        return icons;
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            if (line[x] == BUTTON_FACE)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    // The drawing has no button face: what it leaves blank is transparent already.
    const int ratio = SharpRatio();
    const QImage sharp = Sharp(QStringLiteral(":/app/icons/toolbar.svg"), strip.size(), ratio);
    for (int i = 0; i < TOOLBAR_IMAGE_COUNT; ++i) {
        QIcon icon(QPixmap::fromImage(
            strip.copy(i * TOOLBAR_IMAGE_WIDTH, 0, TOOLBAR_IMAGE_WIDTH, TOOLBAR_IMAGE_HEIGHT)));
        if (!sharp.isNull())
            icon.addPixmap(QPixmap::fromImage(sharp.copy(i * TOOLBAR_IMAGE_WIDTH * ratio, 0,
                                                         TOOLBAR_IMAGE_WIDTH * ratio,
                                                         TOOLBAR_IMAGE_HEIGHT * ratio)));
        icons.push_back(icon);
    }
    return icons;
}
