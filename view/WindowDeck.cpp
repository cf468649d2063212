#include "view/WindowDeck.h"

#include "view/DeckCache.h"
#include "view/FitCards.h"

DeckKey WantedDeck(const CardLook& choice, const CardImageSet& shared, QSize client) {
    const CardMetrics floor{shared.CardWidth(), shared.CardHeight()};
    const CardMetrics size = choice.fit ? FitCardMetrics(client, floor) : floor;
    DeckKey key{choice.theme, QSize(size.W, size.H), shared.DevicePixelRatio()};
    // Only built-in pictures depend on the inks and the chosen back, so a theme's key leaves these
    // fields at their defaults.
    if (key.IsBuiltIn()) {
        key.fourColour = shared.IsFourColour();
        key.back = shared.ResolveCardBack(shared.GetCardBack());
    }
    return key;
}

namespace {

// Both texts also stand in the list in view/StatusSentences.cpp, which matches whole strings, so a
// change here needs the same change there.
constexpr const char* DRAWING = "Drawing the cards\u2026";
constexpr const char* READY = "Ready";

}  // namespace

WindowDeck::WindowDeck(std::function<void()> changed,
                       std::function<void(const std::string&)> status)
    : m_changed(std::move(changed)),
      m_status(std::move(status)),
      m_images(m_source, [] { return 12; }) {}

bool WindowDeck::Follow(const CardLook& choice, DeckCache* cache, const CardImageSet& shared,
                        QSize client) {
    if (cache != m_cache) {
        if (m_cache)
            disconnect(m_cache, nullptr, this, nullptr);
        m_cache = cache;
        if (m_cache)
            connect(m_cache, &DeckCache::DeckReady, this, &WindowDeck::Arrived);
    }
    const DeckKey wanted = WantedDeck(choice, shared, client);
    // At the fixed sizes the built-in pictures are the shared set's own.
    const bool plain =
        wanted.IsBuiltIn() && wanted.size == QSize(shared.CardWidth(), shared.CardHeight());
    // Back to the shared set. The result is true only if a deck of the window's own was in use
    // until now.
    if (plain || !m_cache || shared.CardWidth() == 0) {
        const bool was = m_active;
        if (m_active && m_cache)
            m_cache->Cancel(m_wanted);
        m_active = false;
        m_drawingTheme = false;
        m_shown.reset();
        m_images.ReleaseImages();
        m_wanted = DeckKey{};
        return was;
    }
    // Also holds while the deck is still being drawn, so repeated calls neither cancel nor restart
    // it.
    if (m_active && wanted == m_wanted)
        return false;
    if (m_active)
        m_cache->Cancel(m_wanted);
    m_wanted = wanted;
    m_active = true;
    if (std::shared_ptr<const DeckPictures> sharp = m_cache->Find(wanted)) {
        m_drawingTheme = false;
        Show(sharp);
        return true;
    }
    // Until it is drawn: the same deck at the nearest size, else whatever is shown now.
    std::shared_ptr<const DeckPictures> stand = m_cache->Nearest(wanted);
    // Only a theme with no deck near at hand counts as a first drawing; a mere change of size
    // stays silent.
    m_drawingTheme = !stand && !wanted.IsBuiltIn();
    if (m_drawingTheme && m_status)
        m_status(DRAWING);
    if (!stand)
        stand = m_shown ? m_shown : DeckOf(shared);
    Show(m_cache->StandIn(wanted, [&] { return ScaledDeck(*stand, wanted); }));
    return true;
}

void WindowDeck::Show(std::shared_ptr<const DeckPictures> deck) {
    // Kept so that a later Follow can scale it when the cache has nothing nearer.
    m_shown = deck;
    LoadDeckInto(m_images, m_source, std::move(deck));
}

void WindowDeck::Arrived(const DeckKey& key) {
    if (!m_active || !(key == m_wanted))
        return;
    if (std::shared_ptr<const DeckPictures> sharp = m_cache->Find(key)) {
        if (m_drawingTheme && m_status)
            m_status(READY);
        m_drawingTheme = false;
        // The new pictures must be in place before m_changed, which makes the window draw again.
        Show(sharp);
        m_changed();
    }
}
