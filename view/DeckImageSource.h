#pragma once

#include <memory>

#include "view/CardImageSet.h"
#include "view/DeckPictures.h"

// Serves a CardImageSet the pictures of one deck under the numbers of the built-in large
// deck, whatever the ratio asked: the deck has its own size, ratio, inks and back.
class DeckImageSource : public CardImageSource {
  public:
    void SetDeck(std::shared_ptr<const DeckPictures> deck) { m_deck = std::move(deck); }
    std::unique_ptr<platform::Surface> LoadImage(int number, double ratio) override;

  private:
    std::shared_ptr<const DeckPictures> m_deck;
};

// The deck's pictures in a set ready to draw with: W x H are the deck's size.
void LoadDeckInto(CardImageSet& images, DeckImageSource& source,
                  std::shared_ptr<const DeckPictures> deck);

// A deck's pictures scaled smoothly to another size, for the frames until the deck of that
// size is drawn.
std::shared_ptr<DeckPictures> ScaledDeck(const DeckPictures& from, const DeckKey& to);
// The pictures a set holds, as a deck of their own size.
std::shared_ptr<DeckPictures> DeckOf(const CardImageSet& images);
