#include "view/DeckRenderer.h"

#include <QtConcurrent/QtConcurrentMap>

#include <numeric>
#include <vector>

#include "CardArt.h"
#include "game/CardCode.h"

namespace {

// The generator's suit of a card-code suit (Hearts, Diamonds, Clubs, Spades).
ArtSuit ArtSuitOf(int suit) {
    switch (suit) {
        case HEARTS:
            return ArtSuit::Hearts;
        case DIAMONDS:
            return ArtSuit::Diamonds;
        case CLUBS:
            return ArtSuit::Clubs;
        default:
            return ArtSuit::Spades;
    }
}

QImage DrawPicture(const DeckKey& key, int i) {
    if (i == 52)
        return DrawBack(key.back, key.size, key.ratio);
    if (i == 53)
        return DrawEmptyWorkspace(key.size, key.ratio);
    const SuitInks inks = key.fourColour ? SuitInks::FourColour : SuitInks::Classic;
    return DrawFace(ArtSuitOf(i / 13 + 1), i % 13 + 1, key.size, inks, key.ratio);
}

}  // namespace

std::shared_ptr<DeckPictures> DrawBuiltInDeck(const DeckKey& key) {
    auto deck = std::make_shared<DeckPictures>();
    deck->key = key;
    std::vector<int> pictures(DECK_PICTURES);
    std::iota(pictures.begin(), pictures.end(), 0);
    QtConcurrent::blockingMap(pictures, [&](int i) {
        // The table copies pictures of its own format: no conversion while it paints.
        PictureAt(*deck, i) = DrawPicture(key, i).convertToFormat(QImage::Format_RGB32);
    });
    return deck;
}
