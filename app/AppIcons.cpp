#include "app/AppIcons.h"

#include <QImage>

namespace {

constexpr int TOOLBAR_IMAGE_WIDTH = 16;
constexpr int TOOLBAR_IMAGE_HEIGHT = 15;
constexpr int TOOLBAR_IMAGE_COUNT = 6;

}  // namespace

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/app/program_icon.xpm"));
}

QIcon GameIcon() {
    return QIcon(QStringLiteral(":/app/game_icon.xpm"));
}

std::vector<QPixmap> ToolbarImages() {
    const QImage strip(QStringLiteral(":/app/toolbar.xpm"));
    std::vector<QPixmap> images;
    if (strip.width() < TOOLBAR_IMAGE_WIDTH * TOOLBAR_IMAGE_COUNT ||
        strip.height() < TOOLBAR_IMAGE_HEIGHT)
        return images;
    for (int i = 0; i < TOOLBAR_IMAGE_COUNT; ++i)
        images.push_back(QPixmap::fromImage(
            strip.copy(i * TOOLBAR_IMAGE_WIDTH, 0, TOOLBAR_IMAGE_WIDTH, TOOLBAR_IMAGE_HEIGHT)));
    return images;
}
