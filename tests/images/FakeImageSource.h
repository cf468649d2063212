#pragma once

#include <set>
#include <vector>

#include "view/CardImageSet.h"

// An image source that counts its loads and fails where told. Each picture has the size
// of its image number, and every pixel tells that number (bits 12-23) and its place.
class FakeImageSource : public CardImageSource {
  public:
    std::vector<int> loads;
    std::set<int> failing;
    std::set<double> failingRatios;
    bool outOfMemory = false;

    std::unique_ptr<platform::Surface> LoadImage(int number, double ratio) override;
    std::unique_ptr<platform::Surface> NewImage() override;

    static int NumberOf(const platform::Surface& image) {
        return static_cast<int>(image.GetPixel(0, 0) >> 12);
    }
};
