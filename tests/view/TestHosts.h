#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/AppRecord.h"
#include "platform/Surface.h"
#include "view/CardImageSet.h"
#include "view/ViewHost.h"

// Plain pictures of the card size: red and green tell the image number, blue the row, so
// a picture drawn at the wrong place or from the wrong card shows in the pixels. Above
// ratio 1 blue tells the row of device pixels, and the top bit of red whether the column is
// odd, so a picture blown up from fewer pixels shows too.
class PlainCardSource : public CardImageSource {
  public:
    std::unique_ptr<platform::Surface> LoadImage(int number, double ratio) override;
    static platform::Rgb PixelOf(int number, int row);
};

class TestViewHost : public ViewHost {
  public:
    TestViewHost(AppRecord& record, CardImageSet& images) : m_record(record), m_images(images) {}

    const AppRecord& Record() const override { return m_record; }
    const CardImageSet& Images() const override { return m_images; }
    void UseDevicePixelRatio(double ratio) override { m_images.SetDevicePixelRatio(ratio); }
    void SetStatusText(const std::string& text) override { status = text; }
    void PlayGameSound(SoundId sound) override { sounds.push_back(sound); }
    void GameWon(CCorvaneDoc&) override { ++wonGames; }
    platform::Surface& PaintSpare() override { return paintSpare; }

    std::string status;
    std::vector<SoundId> sounds;
    int wonGames = 0;
    platform::Surface paintSpare;

  private:
    AppRecord& m_record;
    CardImageSet& m_images;
};

namespace platform {
// Surfaces are compared whole; a failure names the sizes, not 24 bytes of a handle.
inline void PrintTo(const Surface& surface, std::ostream* out) {
    *out << surface.Width() << "x" << surface.Height() << " surface";
}
}  // namespace platform
