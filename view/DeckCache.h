#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include <QObject>
#include <QThreadPool>

#include "view/DeckDiskCache.h"
#include "view/DeckPictures.h"

// Where the game windows get their decks at the size each shows: a deck is drawn once per
// key on a worker (the built-in pictures by the card-art generator, a theme by Qt SVG or
// from the disk cache) and kept in memory, the most recently used ones up to a byte limit.
// The GUI thread only asks and is told: Find never draws, and DeckReady follows a request
// once its deck is in memory, DeckFailed once it cannot be had.
class DeckCache : public QObject {
    Q_OBJECT

  public:
    static constexpr qsizetype DEFAULT_MEMORY_LIMIT = 96 * 1024 * 1024;

    explicit DeckCache(const QString& diskFolder = DeckCacheFolder(),
                       qsizetype memoryLimit = DEFAULT_MEMORY_LIMIT, QObject* parent = nullptr);
    // Waits for the decks being drawn.
    ~DeckCache() override;

    // The key's deck when it is in memory, else null, and then it is drawn unless it
    // already is being drawn or has failed.
    std::shared_ptr<const DeckPictures> Find(const DeckKey& key);
    // The deck in memory of the same theme, inks and back whose size lies nearest the key's,
    // to be scaled while the right one is drawn; null when there is none.
    std::shared_ptr<const DeckPictures> Nearest(const DeckKey& key) const;
    // What stands in for a deck being drawn, made by make for the first window that asks and
    // shared by the others of that size (ten windows opening at once scale one deck, not
    // ten); dropped when the deck arrives, fails or is cancelled.
    std::shared_ptr<const DeckPictures> StandIn(
        const DeckKey& key, const std::function<std::shared_ptr<const DeckPictures>()>& make);
    bool IsDrawing(const DeckKey& key) const;
    // The deck is no longer wanted: if its drawing has not begun, it does not begin, and
    // no signal follows. While a window is being resized, only its last size is drawn.
    void Cancel(const DeckKey& key);
    // Until every deck asked for is in memory or has failed.
    void WaitForDrawing();

  signals:
    void DeckReady(const DeckKey& key);
    void DeckFailed(const DeckKey& key);

  private:
    struct Drawing {
        DeckKey key;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };

    void Arrived(const DeckKey& key, std::shared_ptr<DeckPictures> deck, bool skipped);
    std::vector<Drawing>::iterator DrawingOf(const DeckKey& key);
    void Trim();
    void DropStandIn(const DeckKey& key);

    DeckDiskCache m_disk;
    qsizetype m_memoryLimit;
    std::list<std::shared_ptr<const DeckPictures>> m_decks;  // the most recently used first
    std::vector<Drawing> m_drawing;
    std::vector<DeckKey> m_failed;
    std::vector<std::shared_ptr<const DeckPictures>> m_standIns;
    // One deck at a time: each spreads its own pictures over the global pool.
    QThreadPool m_workers;
};

// Draws a deck as the cache does, on the calling thread, using and filling the disk cache
// for themes. Null when the theme cannot be read.
std::shared_ptr<DeckPictures> DrawDeck(const DeckKey& key, const DeckDiskCache& disk);
