#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QSize>

#include "view/CardImageSet.h"
#include "view/CardThemes.h"
#include "view/DeckImageSource.h"
#include "view/DeckPictures.h"

class DeckCache;

// How the player wants the cards drawn, beyond the deck size: fitted to each window, in a
// card theme. With neither, every window shows the shared fixed decks.
struct CardLook {
    bool fit = false;
    CardTheme theme;  // no file for the built-in pictures

    bool IsPlain() const { return !fit && theme.file.isEmpty(); }
};

// The pictures one game window draws with while a CardLook asks for more than the shared
// fixed deck: their size, from the window's client size when the cards fit it, and their
// theme. A deck not yet drawn is asked of the DeckCache, which draws it on a worker;
// meanwhile the nearest deck at hand is shown scaled, and when the sharp one arrives,
// changed is called so that the window draws its table again. While a theme is drawn for
// the first time, status says "Drawing the cards…", and "Ready" once it is there.
class WindowDeck : public QObject {
    Q_OBJECT

  public:
    WindowDeck(std::function<void()> changed, std::function<void(const std::string&)> status);

    // Follows the choice for a client area; shared is the set of the fixed decks, whose size
    // is the floor of a fitted one and whose back, inks and ratio the built-in pictures take.
    // True when the pictures shown changed; nothing changes when the deck wanted is shown.
    bool Follow(const CardLook& choice, DeckCache* cache, const CardImageSet& shared, QSize client);

    // Whether the window draws with this deck rather than the shared one.
    bool IsActive() const { return m_active; }
    const CardImageSet& Images() const { return m_images; }
    // A theme's first drawing is under way: the window shows another deck scaled.
    bool IsDrawingTheme() const { return m_drawingTheme; }
    const DeckKey& Wanted() const { return m_wanted; }

  private:
    void Show(std::shared_ptr<const DeckPictures> deck);
    void Arrived(const DeckKey& key);

    std::function<void()> m_changed;
    std::function<void(const std::string&)> m_status;
    DeckCache* m_cache = nullptr;
    bool m_active = false;
    bool m_drawingTheme = false;
    DeckKey m_wanted;
    std::shared_ptr<const DeckPictures> m_shown;
    DeckImageSource m_source;
    CardImageSet m_images;
};

// The deck a window of a client size wants under a choice, given the shared set.
DeckKey WantedDeck(const CardLook& choice, const CardImageSet& shared, QSize client);
