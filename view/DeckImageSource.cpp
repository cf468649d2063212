/*
 * Converts decks between DeckPictures and CardImageSet, and scales them to other sizes. To fill a
 * set, LoadDeckInto installs a deck in the source and has the set load as usual; LoadImage turns
 * each number asked for into a picture index of that deck. DeckOf goes the other way, from index
 * to card code, and leaves a picture null when the set has none for it.
 */
#include "view/DeckImageSource.h"

#include <QtConcurrent/QtConcurrentMap>

#include <cmath>
#include <numeric>
#include <vector>

namespace {

constexpr int LARGE_BASE = 1000;
constexpr int EMPTY_WORKSPACE = 60;
constexpr int LAST_BACK = 67;
constexpr int FOUR_COLOUR_OFFSET = 100;
// The built-in pictures are numbered Spades, Diamonds, Hearts, Clubs.
constexpr int SUIT_OF_BLOCK[] = {SPADES, DIAMONDS, HEARTS, CLUBS};

// The deck picture (DeckPictures order) of a built-in picture number; -1 for none.
int PictureOf(int number) {
    // 1113 gives n = 113, then 13 once the offset is off: block 1, place 0, the first Diamond.
    int n = number - LARGE_BASE;
    if (n == EMPTY_WORKSPACE)
        return 53;
    if (n > EMPTY_WORKSPACE && n <= LAST_BACK)
        return 52;
    // The special pictures are tested before the offset comes off, so 1160 becomes 60 here and is
    // refused below instead of passing for the empty workspace.
    if (n >= FOUR_COLOUR_OFFSET)
        n -= FOUR_COLOUR_OFFSET;
    if (n < 0 || n >= 52)
        return -1;
    return (SUIT_OF_BLOCK[n / 13] - 1) * 13 + n % 13;
}

}  // namespace

std::unique_ptr<platform::Surface> DeckImageSource::LoadImage(int number, double /*ratio*/) {
    const int picture = PictureOf(number);
    if (!m_deck || picture < 0)
        return nullptr;
    return std::make_unique<platform::Surface>(PictureAt(*m_deck, picture));
}

void LoadDeckInto(CardImageSet& images, DeckImageSource& source,
                  std::shared_ptr<const DeckPictures> deck) {
    // Read first: the move on the next line leaves deck null.
    const double ratio = deck->key.ratio;
    source.SetDeck(std::move(deck));
    images.ReleaseImages();
    images.SetDevicePixelRatio(ratio);
    images.LoadDeck(1);
    source.SetDeck(nullptr);  // the set keeps its own copies
}

std::shared_ptr<DeckPictures> ScaledDeck(const DeckPictures& from, const DeckKey& to) {
    auto deck = std::make_shared<DeckPictures>();
    deck->key = to;
    // Rounded the same way as in DeckPictures::IsComplete, which compares exact pixel sizes.
    const QSize pixels(static_cast<int>(std::lround(to.size.width() * to.ratio)),
                       static_cast<int>(std::lround(to.size.height() * to.ratio)));
    // Shared out over the pool: one picture at a time would take a frame and more at 4K.
    std::vector<int> pictures(DECK_PICTURES);
    std::iota(pictures.begin(), pictures.end(), 0);
    QtConcurrent::blockingMap(pictures, [&](int i) {
        QImage scaled =
            PictureAt(from, i).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(to.ratio);
        // Each call writes only its own picture, so the workers need no lock.
        PictureAt(*deck, i) = std::move(scaled);
    });
    return deck;
}

std::shared_ptr<DeckPictures> DeckOf(const CardImageSet& images) {
    auto deck = std::make_shared<DeckPictures>();
    deck->key.size = QSize(images.CardWidth(), images.CardHeight());
    deck->key.ratio = images.DevicePixelRatio();
    for (int i = 0; i < DECK_PICTURES; ++i) {
        const CardCode code = i == 52   ? BACK_IMAGE_CODE
                              : i == 53 ? EMPTY_WORKSPACE_CODE
                                        : MakeCard(i / 13 + 1, i % 13 + 1);
        if (const platform::Surface* picture = images.ImageForCode(code))
            PictureAt(*deck, i) = picture->Image();
    }
    return deck;
}
