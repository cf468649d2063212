#include "view/CardImageSet.h"

#include <algorithm>

namespace {

constexpr int SMALL_BASE = 500;
constexpr int LARGE_BASE = 1000;
constexpr int EMPTY_WORKSPACE_OFFSET = 60;
// The four-colour deck's Diamonds and Clubs follow the two-colour faces' numbers 100 on.
constexpr int FOUR_COLOUR_OFFSET = 100;

// The images are numbered Spades, Diamonds, Hearts, Clubs; card codes count Hearts,
// Diamonds, Clubs, Spades. Indexed by face index / 13.
constexpr std::array<int, 4> SUIT_OFFSETS = {26, 13, 39, 0};

int BaseFor(int size) {
    return size == 0 ? SMALL_BASE : LARGE_BASE;
}

bool ChangesInFourColours(int face) {
    const int suit = face / 13 + 1;
    return suit == DIAMONDS || suit == CLUBS;
}

// The picture of face index 0..51 (card-code order) in one deck.
int FaceNumber(int size, int face, bool fourColour) {
    const int number = BaseFor(size) + SUIT_OFFSETS[face / 13] + face % 13;
    return fourColour && ChangesInFourColours(face) ? number + FOUR_COLOUR_OFFSET : number;
}

// Fills an existing wrapper with image number; false when the picture cannot be had.
bool LoadInto(CardImageSource& source, platform::Surface& wrapper, int number, double ratio) {
    std::unique_ptr<platform::Surface> loaded = source.LoadImage(number, ratio);
    if (!loaded || loaded->IsNull())
        return false;
    wrapper = std::move(*loaded);
    return true;
}

}  // namespace

CardImageSet::CardImageSet(CardImageSource& source, std::function<int()> localHour)
    : m_source(source), m_localHour(std::move(localHour)) {}

CardImageSet::~CardImageSet() {
    ReleaseImages();
}

bool CardImageSet::LoadDeck(int size) {
    if (size == m_deckSize)
        return true;
    ReleaseImages();

    for (auto& face : m_faceImages)
        face = m_source.NewImage();
    m_backImage = m_source.NewImage();
    m_emptyWorkspaceImage = m_source.NewImage();
    bool ready = m_backImage && m_emptyWorkspaceImage;
    for (const auto& face : m_faceImages)
        ready = ready && face;
    if (!ready) {
        ReleaseImages();
        return false;
    }

    const int base = BaseFor(size);
    bool loaded =
        LoadInto(m_source, *m_backImage,
                 base + EMPTY_WORKSPACE_OFFSET + ResolveCardBack(m_backSetting), m_ratio) &&
        LoadInto(m_source, *m_emptyWorkspaceImage, base + EMPTY_WORKSPACE_OFFSET, m_ratio);
    for (int i = 0; loaded && i < static_cast<int>(m_faceImages.size()); ++i)
        loaded = LoadInto(m_source, *m_faceImages[i], FaceNumber(size, i, m_fourColour), m_ratio);
    if (!loaded) {
        ReleaseImages();
        return false;
    }

    m_cardWidth = m_faceImages[0]->Width();
    m_cardHeight = m_faceImages[0]->Height();
    m_deckSize = size;
    return true;
}

bool CardImageSet::SetFourColour(bool fourColour) {
    if (fourColour == m_fourColour || m_deckSize < 0) {
        m_fourColour = fourColour;
        return true;
    }
    // All the changed faces are loaded before any is replaced.
    std::array<std::unique_ptr<platform::Surface>, 52> changed;
    for (int i = 0; i < static_cast<int>(changed.size()); ++i) {
        if (!ChangesInFourColours(i))
            continue;
        changed[i] = m_source.NewImage();
        if (!changed[i] ||
            !LoadInto(m_source, *changed[i], FaceNumber(m_deckSize, i, fourColour), m_ratio))
            return false;
    }
    for (int i = 0; i < static_cast<int>(changed.size()); ++i) {
        if (changed[i])
            m_faceImages[i] = std::move(changed[i]);
    }
    m_fourColour = fourColour;
    return true;
}

bool CardImageSet::SetCardBack(int back) {
    // While no deck is loaded the large backs are used.
    const int base = BaseFor(m_deckSize) + EMPTY_WORKSPACE_OFFSET;
    std::unique_ptr<platform::Surface> image = m_source.NewImage();
    if (!image) {
        if (m_onOutOfMemory)
            m_onOutOfMemory();
        return false;
    }
    if (!LoadInto(m_source, *image, base + ResolveCardBack(back), m_ratio))
        return false;
    m_backImage = std::move(image);
    m_backSetting = back;
    return true;
}

void CardImageSet::ReleaseImages() {
    for (auto& face : m_faceImages)
        face.reset();
    m_backImage.reset();
    m_emptyWorkspaceImage.reset();
    m_deckSize = -1;
    m_cardWidth = 0;
    m_cardHeight = 0;
}

bool CardImageSet::SetDevicePixelRatio(double screenRatio) {
    double ratio = PICTURE_RATIOS.back();
    for (double r : PICTURE_RATIOS) {
        if (r >= screenRatio - 0.01) {
            ratio = r;
            break;
        }
    }
    if (ratio == m_ratio)
        return true;
    const double old = m_ratio;
    const int size = m_deckSize;
    m_ratio = ratio;
    if (size < 0)
        return true;
    ReleaseImages();
    if (LoadDeck(size))
        return true;
    m_ratio = old;
    LoadDeck(size);
    return false;
}

bool CardImageSet::DrawCard(platform::Surface& surface, CardCode code, int x, int y) const {
    return DrawCoveredCard(surface, code, x, y, m_cardHeight);
}

bool CardImageSet::DrawCoveredCard(platform::Surface& surface, CardCode code, int x, int y,
                                   int visibleRows) const {
    const platform::Surface* image = ImageForCode(code);
    if (!image)
        return false;

    // The three pixels at each corner (the corner and its neighbours along the edges) keep
    // what lay beneath: the picture is copied row band by row band around them. A covered
    // card's bottom corners lie under the card drawn next; its top ones stay.
    const bool whole = visibleRows >= m_cardHeight - 2;
    const int rows = whole ? m_cardHeight : visibleRows;
    const int w = m_cardWidth;
    struct Band {
        int top;
        int height;
        int inset;  // columns left out at each end
    };
    const std::array<Band, 5> bands = {{
        {0, 1, 2},
        {1, 1, 1},
        {2, whole ? rows - 4 : rows - 2, 0},
        {rows - 2, whole ? 1 : 0, 1},
        {rows - 1, whole ? 1 : 0, 2},
    }};
    for (const Band& band : bands) {
        const int height = std::min(band.height, rows - band.top);
        if (height > 0)
            surface.BitBlt(x + band.inset, y + band.top, w - 2 * band.inset, height, *image,
                           band.inset, band.top);
    }
    return true;
}

int CardImageSet::ResolveCardBack(int back) const {
    if (back != 0)
        return back;
    const int hour = m_localHour();
    if (hour < 6)
        return 3;
    if (hour < 8)
        return 2;
    if (hour < 18)
        return 1;
    if (hour < 20)
        return 2;
    return 3;
}

const platform::Surface* CardImageSet::ImageForCode(CardCode code) const {
    if (code == BACK_IMAGE_CODE)
        return m_backImage.get();
    if (code == EMPTY_WORKSPACE_CODE)
        return m_emptyWorkspaceImage.get();
    if (!IsDeckCard(code))
        return nullptr;
    return m_faceImages[(SuitOf(code) - 1) * 13 + (RankOf(code) - 1)].get();
}
