// The program's own pictures at the screen's device pixel ratio. This program runs twice:
// at ratio 1, where the hand-drawn pixels stand alone, and with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "app/AppIcons.h"

namespace {

// True if sharp is merely plain enlarged. Scaling is by nearest pixel, so at ratio 2 each pixel
// becomes a 2 by 2 block; the formats must match too, as images of different formats compare
// unequal.
bool BlownUp(const QImage& sharp, const QImage& plain) {
    return sharp == plain.scaled(sharp.size()).convertToFormat(sharp.format());
}

TEST(Icons, ToolbarImagesAtTheScreensRatio) {
    const double ratio = qGuiApp->devicePixelRatio();
    // The hand-drawn strip, its light grey button face transparent.
    QImage strip =
        QImage(QStringLiteral(":/app/toolbar.xpm")).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            if (strip.pixel(x, y) == qRgb(192, 192, 192))
                strip.setPixel(x, y, qRgba(0, 0, 0, 0));
    const std::vector<QIcon> icons = ToolbarIcons();
    ASSERT_EQ(icons.size(), 6u);
    for (size_t i = 0; i < icons.size(); ++i) {
        // Pictures lie side by side, 16 pixels wide: number 5 starts at x = 80.
        const QImage plain = strip.copy(static_cast<int>(i) * 16, 0, 16, 15);
        EXPECT_EQ(
            icons[i].pixmap(QSize(16, 15), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
            plain)
            << i;
        // At ratio 2 a 16 by 15 request must give 32 by 30 real pixels with detail of their own.
        const QImage shown = icons[i].pixmap(QSize(16, 15), ratio).toImage();
        if (ratio == 1.0) {
            EXPECT_EQ(icons[i].availableSizes(), QList<QSize>{QSize(16, 15)}) << i;
        } else {
            EXPECT_EQ(shown.size(), QSize(32, 30)) << i;
            EXPECT_FALSE(BlownUp(shown.convertToFormat(QImage::Format_ARGB32), plain)) << i;
        }
    }
}

TEST(Icons, ProgramAndGameIconsAtTheScreensRatio) {
    const double ratio = qGuiApp->devicePixelRatio();
    for (const QIcon& icon : {ProgramIcon(), GameIcon()}) {
        const QImage shown = icon.pixmap(QSize(32, 32), ratio).toImage();
        EXPECT_EQ(shown.size(), QSize(32, 32) * ratio);
        // Above ratio 1 a second, larger picture joins the plain one.
        EXPECT_EQ(icon.availableSizes().size(), ratio == 1.0 ? 1 : 2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Must exist before the tests run, since they use qGuiApp and make pixmaps.
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
