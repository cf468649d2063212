/*
 * Makes test pictures whose pixels are computed from the image number and the row, and above ratio
 * 1 from the column too.
 */
#include "TestHosts.h"

namespace {
constexpr int LARGE_BASE = 1000;
}  // namespace

platform::Rgb PlainCardSource::PixelOf(int number, int row) {
    // Image 1005 at row 20 gives red 3, green 237 (3 * 256 + 237) and blue 20.
    return platform::MakeRgb((number >> 8) & 0xFF, number & 0xFF, row & 0xFF);
}

std::unique_ptr<platform::Surface> PlainCardSource::LoadImage(int number, double ratio) {
    const bool large = number >= LARGE_BASE;
    const int width = large ? 71 : 47;
    const int height = large ? 96 : 67;
    if (ratio == 1.0) {
        auto image = std::make_unique<platform::Surface>(width, height);
        for (int y = 0; y < height; ++y)
            image->FillRect(0, y, width, 1, PixelOf(number, y));
        return image;
    }
    // The surface is made for its size: 71 by 96 at ratio 2 leaves 142 by 192 pixels to fill.
    QImage pixels = platform::Surface(width, height, ratio).Image();
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            pixels.setPixel(x, y, 0xFF000000u | PixelOf(number, y) | (x % 2 ? 0x800000u : 0u));
    return std::make_unique<platform::Surface>(pixels);
}
