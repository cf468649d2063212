#pragma once

#include <memory>

#include "view/DeckPictures.h"

// Draws the built-in pictures of a deck at any size with the card-art generator, the 54
// pictures shared out over the global thread pool; the caller waits for all of them. Call
// it from a worker, never from the GUI thread: a large deck takes tens of milliseconds.
// At 47 x 67 and 71 x 96 the pictures are exactly those built into the program.
std::shared_ptr<DeckPictures> DrawBuiltInDeck(const DeckKey& key);
