#pragma once

#include "view/CardImageSet.h"

// The card pictures built into the program (resources/cards, under ":/cards/<number>.png"
// at ratio 1 and ":/cards/<number>@<ratio>x.png" above). Reads no loose file.
class ResourceImageSource : public CardImageSource {
  public:
    std::unique_ptr<platform::Surface> LoadImage(int number, double ratio) override;
};
