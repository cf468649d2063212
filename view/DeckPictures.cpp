/*
 * Puts the 54 pictures of a deck under one index, so that checks and sums cover faces, back and
 * empty workspace in one loop.
 */
#include "view/DeckPictures.h"

#include <cmath>

QImage& PictureAt(DeckPictures& deck, int i) {
    if (i < 52)
        return deck.faces[i];
    return i == 52 ? deck.back : deck.emptyWorkspace;
}

const QImage& PictureAt(const DeckPictures& deck, int i) {
    // The cast only borrows the other overload's choice, which writes nothing.
    return PictureAt(const_cast<DeckPictures&>(deck), i);
}

bool DeckPictures::IsComplete() const {
    // 71 x 96 at ratio 1.5 asks for 107 x 144 pixels.
    const QSize pixels(static_cast<int>(std::lround(key.size.width() * key.ratio)),
                       static_cast<int>(std::lround(key.size.height() * key.ratio)));
    for (int i = 0; i < DECK_PICTURES; ++i) {
        const QImage& picture = PictureAt(*this, i);
        if (picture.isNull() || picture.size() != pixels)
            return false;
    }
    return true;
}

qsizetype DeckPictures::Bytes() const {
    qsizetype bytes = 0;
    for (int i = 0; i < DECK_PICTURES; ++i)
        bytes += PictureAt(*this, i).sizeInBytes();
    return bytes;
}
