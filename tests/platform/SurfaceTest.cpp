#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Surface;

// Logical rectangles side by side cover every device pixel once, at whole and fractional
// ratios: filled in two colours by columns of one pixel, no device pixel stays black and
// the colours alternate the way the logical columns do.
TEST(SurfaceTest, NeighbouringRectanglesTileTheDevicePixels) {
    for (double ratio : {1.0, 1.5, 2.0, 3.0}) {
        Surface surface(7, 5, ratio);
        ASSERT_EQ(surface.Width(), 7);
        ASSERT_EQ(surface.Image().width(), std::lround(7 * ratio)) << ratio;
        for (int x = 0; x < 7; ++x)
            surface.FillRect(x, 0, 1, 5, x % 2 ? 0xFF0000 : 0x0000FF);
        const QImage& pixels = surface.Image();
        // Logical column v starts at device column round(v * ratio).
        int logical = 0;
        for (int dx = 0; dx < pixels.width(); ++dx) {
            if (dx == std::lround((logical + 1) * ratio))
                ++logical;
            const QRgb expected = logical % 2 ? 0xFFFF0000 : 0xFF0000FF;
            for (int dy = 0; dy < pixels.height(); ++dy)
                ASSERT_EQ(pixels.pixel(dx, dy), expected) << ratio << " at " << dx << "," << dy;
        }
    }
}

// A copy between surfaces of one ratio moves device pixels, so detail finer than a
// logical pixel arrives whole, clipped at both surfaces' edges.
TEST(SurfaceTest, CopiesKeepTheDevicePixels) {
    QImage fine(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            fine.setPixel(x, y, qRgb(x * 30, y * 30, 7));
    fine.setDevicePixelRatio(2.0);
    const Surface source(fine);
    ASSERT_EQ(source.Width(), 4);
    ASSERT_EQ(source.Ratio(), 2.0);

    Surface target(5, 5, 2.0);
    target.BitBlt(3, -1, 4, 4, source, 0, 0);  // only source columns 0-1, rows 1-3 land
    const QImage& pixels = target.Image();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool copied = x >= 6 && y < 6;
            const QRgb expected = copied ? fine.pixel(x - 6, y + 2) : qRgb(0, 0, 0);
            ASSERT_EQ(pixels.pixel(x, y), expected) << x << "," << y;
        }
    // A logical pixel reads as its first device pixel and is set whole.
    EXPECT_EQ(target.GetPixel(3, 0), fine.pixel(0, 2) & 0xFFFFFFu);
    target.SetPixel(4, 4, 0x123456);
    for (int y : {8, 9})
        for (int x : {8, 9})
            EXPECT_EQ(pixels.pixel(x, y), 0xFF123456u);
}

}  // namespace
