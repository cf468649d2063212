#pragma once

#include <memory>

#include "view/DeckPictures.h"

// Draws a theme's 52 faces and its back at the key's size and ratio with Qt SVG, each over
// the table's green (the themes' rounded corners show the table), and the built-in empty
// workspace. The pictures are shared out over threads of the global pool, each with a
// QSvgRenderer of its own, as one renderer may not be used by two threads; the caller
// waits. Null when the file cannot be read. A worker's job: a theme takes tens to
// hundreds of milliseconds.
std::shared_ptr<DeckPictures> DrawThemeDeck(const DeckKey& key, int threads = 4);
