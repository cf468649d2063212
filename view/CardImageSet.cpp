#include "view/CardImageSet.h"

#include "platform/MessageBox.h"

namespace {

constexpr int SMALL_BASE = 500;
constexpr int LARGE_BASE = 1000;
constexpr int EMPTY_WORKSPACE_OFFSET = 60;
// The four-colour deck's Diamonds and Clubs follow the classic faces' numbers 100 on.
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
bool LoadInto(CardImageSource& source, platform::Surface& wrapper, int number) {
    std::unique_ptr<platform::Surface> loaded = source.LoadImage(number);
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
    if (size == deckSize)
        return true;
    ReleaseImages();

    for (auto& face : faceImages)
        face = m_source.NewImage();
    backImage = m_source.NewImage();
    emptyWorkspaceImage = m_source.NewImage();
    bool ready = backImage && emptyWorkspaceImage;
    for (const auto& face : faceImages)
        ready = ready && face;
    if (!ready) {
        ReleaseImages();
        return false;
    }

    const int base = BaseFor(size);
    bool loaded = LoadInto(m_source, *backImage,
                           base + EMPTY_WORKSPACE_OFFSET + ResolveCardBack(backSetting)) &&
                  LoadInto(m_source, *emptyWorkspaceImage, base + EMPTY_WORKSPACE_OFFSET);
    for (int i = 0; loaded && i < static_cast<int>(faceImages.size()); ++i)
        loaded = LoadInto(m_source, *faceImages[i], FaceNumber(size, i, m_fourColour));
    if (!loaded) {
        ReleaseImages();
        return false;
    }

    cardWidth = faceImages[0]->Width();
    cardHeight = faceImages[0]->Height();
    deckSize = size;
    return true;
}

bool CardImageSet::SetFourColour(bool fourColour) {
    if (fourColour == m_fourColour || deckSize < 0) {
        m_fourColour = fourColour;
        return true;
    }
    // All the changed faces are loaded before any is replaced.
    std::array<std::unique_ptr<platform::Surface>, 52> changed;
    for (int i = 0; i < static_cast<int>(changed.size()); ++i) {
        if (!ChangesInFourColours(i))
            continue;
        changed[i] = m_source.NewImage();
        if (!changed[i] || !LoadInto(m_source, *changed[i], FaceNumber(deckSize, i, fourColour)))
            return false;
    }
    for (int i = 0; i < static_cast<int>(changed.size()); ++i) {
        if (changed[i])
            faceImages[i] = std::move(changed[i]);
    }
    m_fourColour = fourColour;
    return true;
}

bool CardImageSet::SetCardBack(int back) {
    // While no deck is loaded the large backs are used.
    const int base = BaseFor(deckSize) + EMPTY_WORKSPACE_OFFSET;
    std::unique_ptr<platform::Surface> image = m_source.NewImage();
    if (!image) {
        platform::ShowMessageBox("Sorry, not enough memory");
        return false;
    }
    if (!LoadInto(m_source, *image, base + ResolveCardBack(back)))
        return false;
    backImage = std::move(image);
    backSetting = back;
    return true;
}

void CardImageSet::ReleaseImages() {
    for (auto& face : faceImages)
        face.reset();
    backImage.reset();
    emptyWorkspaceImage.reset();
    deckSize = -1;
    cardWidth = 0;
    cardHeight = 0;
}

bool CardImageSet::DrawCard(platform::Surface& surface, CardCode code, int x, int y) const {
    return DrawCoveredCard(surface, code, x, y, cardHeight);
}

bool CardImageSet::DrawCoveredCard(platform::Surface& surface, CardCode code, int x, int y,
                                   int visibleRows) const {
    const platform::Surface* image = ImageForCode(code);
    if (!image)
        return false;

    const int right = x + cardWidth - 1;
    const int bottom = y + cardHeight - 1;
    struct Point {
        int x;
        int y;
    };
    // The corner pixel and its two neighbours along the edges, at each corner.
    const std::array<Point, 12> corners = {{
        {x, y},
        {x + 1, y},
        {x, y + 1},
        {right, y},
        {right - 1, y},
        {right, y + 1},
        {right, bottom},
        {right - 1, bottom},
        {right, bottom - 1},
        {x, bottom},
        {x + 1, bottom},
        {x, bottom - 1},
    }};
    // A covered card's bottom corners lie under the card drawn next; its top ones stay.
    const bool whole = visibleRows >= cardHeight - 2;
    const size_t kept = whole ? corners.size() : 6;
    const int rows = whole ? cardHeight : visibleRows;

    std::array<platform::Rgb, 12> beneath{};
    for (size_t i = 0; i < kept; ++i)
        beneath[i] = surface.GetPixel(corners[i].x, corners[i].y);

    surface.BitBlt(x, y, cardWidth, rows, *image);

    // Corner pixels outside the surface are skipped, as the copy clips them.
    for (size_t i = 0; i < kept; ++i)
        surface.SetPixel(corners[i].x, corners[i].y, beneath[i]);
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
        return backImage.get();
    if (code == EMPTY_WORKSPACE_CODE)
        return emptyWorkspaceImage.get();
    if (!IsDeckCard(code))
        return nullptr;
    return faceImages[(SuitOf(code) - 1) * 13 + (RankOf(code) - 1)].get();
}
