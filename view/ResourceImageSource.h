#pragma once

#include "view/CardImageSet.h"

// The card pictures built into the program (resources/cards, under ":/cards/<number>.png").
// Reads no loose file.
class ResourceImageSource : public CardImageSource {
  public:
    std::unique_ptr<platform::Surface> LoadImage(int number) override;
};
