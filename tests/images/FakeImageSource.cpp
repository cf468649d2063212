/*
 * Builds surfaces in memory whose size and pixels follow from the image number, with no picture
 * files read.
 */
#include "FakeImageSource.h"

namespace {

struct Size {
    int width;
    int height;
};

Size SizeOf(int number) {
    if (number < 1000)
        return {47, 67};
    // Tested before the range above 1060, which would otherwise make these two 72 by 96.
    if (number == 1065 || number == 1066)
        return {70, 94};
    if (number > 1060)
        return {72, 96};
    return {71, 96};
}

}  // namespace

std::unique_ptr<platform::Surface> FakeImageSource::LoadImage(int number, double ratio) {
    // Recorded before the failure check, so refused loads count too.
    loads.push_back(number);
    if (failing.count(number) || failingRatios.count(ratio))
        return nullptr;
    const Size size = SizeOf(number);
    auto image = std::make_unique<platform::Surface>(size.width, size.height, ratio);
    // The place value reaches at most 71 * 7 + 95 * 13 = 1732, clear of the number's bits.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            image->SetPixel(x, y,
                            (static_cast<platform::Rgb>(number) << 12) |
                                static_cast<platform::Rgb>((x * 7 + y * 13) & 0xFFF));
    return image;
}

std::unique_ptr<platform::Surface> FakeImageSource::NewImage() {
    if (outOfMemory)
        return nullptr;
    return CardImageSource::NewImage();
}
