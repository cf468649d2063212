#pragma once

#include <array>
#include <functional>
#include <memory>
#include <new>

#include "game/CardCode.h"
#include "platform/Surface.h"

// Where the card images come from: image number and device pixel ratio (one of
// CardImageSet::PICTURE_RATIOS) -> picture, or null when it cannot be loaded. The
// program's own source reads the built-in resources; tests make failures.
class CardImageSource {
  public:
    virtual ~CardImageSource() = default;
    virtual std::unique_ptr<platform::Surface> LoadImage(int number, double ratio) = 0;
    // An empty wrapper that a loaded picture is kept in; null when memory runs out.
    virtual std::unique_ptr<platform::Surface> NewImage() {
        return std::unique_ptr<platform::Surface>(new (std::nothrow) platform::Surface);
    }
};

// The one set of pictures every game table shows: 52 faces, one back and the empty
// workspace, all of one deck size and one device pixel ratio. It also fixes the card
// metrics W x H, in logical pixels at every ratio.
class CardImageSet {
  public:
    // The ratios the pictures are made at.
    static constexpr std::array<double, 4> PICTURE_RATIOS = {1.0, 1.5, 2.0, 3.0};

    // localHour gives the hour (0-23) of the local time; it resolves the time-of-day back.
    CardImageSet(CardImageSource& source, std::function<int()> localHour);
    virtual ~CardImageSet();
    CardImageSet(const CardImageSet&) = delete;
    CardImageSet& operator=(const CardImageSet&) = delete;

    virtual bool LoadDeck(int size);  // 0 small, 1 large
    // Diamonds in blue and Clubs in green, in this deck and every deck loaded after. False,
    // with the faces as they were, when the pictures cannot be had.
    bool SetFourColour(bool fourColour);
    bool IsFourColour() const { return m_fourColour; }
    // False when the back cannot be had; when memory ran out, the out-of-memory handler
    // has been told first.
    virtual bool SetCardBack(int back);
    void SetOutOfMemoryHandler(std::function<void()> handler) {
        m_onOutOfMemory = std::move(handler);
    }
    virtual int GetCardBack() const { return m_backSetting; }
    virtual void ReleaseImages();
    // Takes the pictures of the smallest ratio at or above the screen's (the largest
    // beyond it), reloading a loaded deck; a deck that cannot be had at the new ratio stays
    // at the old one. False then.
    bool SetDevicePixelRatio(double screenRatio);
    double DevicePixelRatio() const { return m_ratio; }
    // Draws a card or picture code with its top-left corner at (x, y); the 12 corner
    // pixels keep what lay beneath, so cards look rounded.
    virtual bool DrawCard(platform::Surface& surface, CardCode code, int x, int y) const;
    // The same picture as DrawCard for a card whose rows from visibleRows down will be
    // covered by the next card drawn over it: only the rows that stay visible are copied.
    bool DrawCoveredCard(platform::Surface& surface, CardCode code, int x, int y,
                         int visibleRows) const;
    virtual int ResolveCardBack(int back) const;

    const platform::Surface* ImageForCode(CardCode code) const;

    int DeckSize() const { return m_deckSize; }
    int CardWidth() const { return m_cardWidth; }    // W; 0 while nothing is loaded
    int CardHeight() const { return m_cardHeight; }  // H

  private:
    CardImageSource& m_source;
    std::function<int()> m_localHour;
    std::function<void()> m_onOutOfMemory;

    int m_deckSize = -1;
    bool m_fourColour = false;
    int m_backSetting = 0;
    double m_ratio = 1.0;
    std::array<std::unique_ptr<platform::Surface>, 52> m_faceImages;
    std::unique_ptr<platform::Surface> m_backImage;
    std::unique_ptr<platform::Surface> m_emptyWorkspaceImage;
    int m_cardWidth = 0;
    int m_cardHeight = 0;
};
