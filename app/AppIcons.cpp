/*
 * Loads the program's icons from its resources and cuts the toolbar strip into separate pixmaps,
 * after making its button-face grey transparent.
 */
#include "app/AppIcons.h"

#include <QImage>

namespace {

constexpr int TOOLBAR_IMAGE_WIDTH = 16;
constexpr int TOOLBAR_IMAGE_HEIGHT = 15;
constexpr int TOOLBAR_IMAGE_COUNT = 6;
// Light grey in the toolbar bitmap is the button face: it shows the toolbar's own colour.
constexpr QRgb BUTTON_FACE = qRgb(192, 192, 192);

}  // namespace

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/app/program_icon.xpm"));
}

QIcon GameIcon() {
    return QIcon(QStringLiteral(":/app/game_icon.xpm"));
}

std::vector<QPixmap> ToolbarImages() {
    // ARGB32 gives each pixel one 32-bit value with alpha, which the cast of the scan lines to
    // QRgb relies on.
    QImage strip =
        QImage(QStringLiteral(":/app/toolbar.xpm")).convertToFormat(QImage::Format_ARGB32);
    std::vector<QPixmap> images;
    // The strip must be at least 6 * 16 = 96 pixels wide and 15 high. A picture that fails to load
    // has width 0 and also ends here, with an empty list.
    if (strip.width() < TOOLBAR_IMAGE_WIDTH * TOOLBAR_IMAGE_COUNT ||
        strip.height() < TOOLBAR_IMAGE_HEIGHT)
        return images;
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            if (line[x] == BUTTON_FACE)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    for (int i = 0; i < TOOLBAR_IMAGE_COUNT; ++i)
        images.push_back(QPixmap::fromImage(
            strip.copy(i * TOOLBAR_IMAGE_WIDTH, 0, TOOLBAR_IMAGE_WIDTH, TOOLBAR_IMAGE_HEIGHT)));
    return images;
}
