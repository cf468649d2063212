/*
 * Keeps drawn decks in memory and has missing ones drawn on a single worker thread. Find lists a
 * missing deck in m_drawing and queues a task; the task draws it and posts the result back to
 * Arrived, which runs on this object's thread, updates the lists and emits the signal. The lists
 * therefore need no lock, as the worker leaves them alone, and the cancel flag it shares with them
 * is atomic.
 */
#include "view/DeckCache.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cstdlib>

#include "view/DeckRenderer.h"
#include "view/ThemeRenderer.h"

namespace {

bool SameDeckOtherSize(const DeckKey& a, const DeckKey& b) {
    return a.theme == b.theme && a.ratio == b.ratio && a.fourColour == b.fourColour &&
           a.back == b.back;
}

bool Holds(const std::vector<DeckKey>& keys, const DeckKey& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

// The disk entry is found by the hash of the theme file's content, so an edited theme is drawn
// afresh. Failing to store the deck does not matter to the caller, who gets it all the same.
std::shared_ptr<DeckPictures> DrawDeck(const DeckKey& key, const DeckDiskCache& disk) {
    if (key.IsBuiltIn())
        return DrawBuiltInDeck(key);
    const QByteArray hash = DeckDiskCache::ContentHash(key.theme.file);
    if (hash.isEmpty())
        return nullptr;
    if (std::shared_ptr<DeckPictures> kept = disk.Load(key, hash))
        return kept;
    std::shared_ptr<DeckPictures> deck = DrawThemeDeck(key);
    if (deck)
        disk.Store(*deck, hash);
    return deck;
}

DeckCache::DeckCache(const QString& diskFolder, qsizetype memoryLimit, QObject* parent)
    : QObject(parent), m_disk(diskFolder), m_memoryLimit(memoryLimit) {
    m_workers.setMaxThreadCount(1);
}

// Tasks use this object and m_disk, so they must end before the members are destroyed.
DeckCache::~DeckCache() {
    m_workers.waitForDone();
}

std::shared_ptr<const DeckPictures> DeckCache::Find(const DeckKey& key) {
    for (auto it = m_decks.begin(); it != m_decks.end(); ++it) {
        if ((*it)->key == key) {
            m_decks.splice(m_decks.begin(), m_decks, it);
            return m_decks.front();
        }
    }
    // Asking again withdraws an earlier cancel, so a key never has two entries in m_drawing.
    if (const auto drawing = DrawingOf(key); drawing != m_drawing.end()) {
        *drawing->cancelled = false;
        return nullptr;
    }
    // Nothing takes a key out of m_failed, so a failed deck is not tried again during this cache's
    // life.
    if (Holds(m_failed, key))
        return nullptr;
    // The task holds the flag by shared pointer, because entries of m_drawing move in memory as
    // the vector changes.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_drawing.push_back({key, cancelled});
    const DeckDiskCache& disk = m_disk;
    m_workers.start([this, key, cancelled, &disk] {
        // A deck cancelled before its turn is not drawn.
        const bool skipped = *cancelled;
        std::shared_ptr<DeckPictures> deck = skipped ? nullptr : DrawDeck(key, disk);
        QMetaObject::invokeMethod(
            this, [this, key, deck, skipped] { Arrived(key, deck, skipped); },
            Qt::QueuedConnection);
    });
    return nullptr;
}

std::vector<DeckCache::Drawing>::iterator DeckCache::DrawingOf(const DeckKey& key) {
    return std::find_if(m_drawing.begin(), m_drawing.end(),
                        [&](const Drawing& drawing) { return drawing.key == key; });
}

// The deck that make returns must carry the key asked for, since later lookups and DropStandIn
// find it by that key.
std::shared_ptr<const DeckPictures> DeckCache::StandIn(
    const DeckKey& key, const std::function<std::shared_ptr<const DeckPictures>()>& make) {
    for (const auto& standIn : m_standIns)
        if (standIn->key == key)
            return standIn;
    std::shared_ptr<const DeckPictures> made = make();
    m_standIns.push_back(made);
    return made;
}

void DeckCache::DropStandIn(const DeckKey& key) {
    std::erase_if(m_standIns, [&](const auto& standIn) { return standIn->key == key; });
}

void DeckCache::Cancel(const DeckKey& key) {
    DropStandIn(key);
    if (const auto drawing = DrawingOf(key); drawing != m_drawing.end())
        *drawing->cancelled = true;
}

void DeckCache::Arrived(const DeckKey& key, std::shared_ptr<DeckPictures> deck, bool skipped) {
    const auto drawing = DrawingOf(key);
    // Read before the erase, which ends the entry's life. The entry has to go before Find is
    // called below, or Find would take the deck as still being drawn and queue nothing.
    const bool wantedAgain = !*drawing->cancelled;
    m_drawing.erase(drawing);
    DropStandIn(key);
    if (skipped) {
        // Asked for again after its turn came: it goes to the back of the queue.
        if (wantedAgain)
            Find(key);
        return;
    }
    // A deck whose drawing had begun before it was cancelled is not skipped: it is kept and
    // announced like the others.
    if (!deck || !deck->IsComplete()) {
        m_failed.push_back(key);
        emit DeckFailed(key);
        return;
    }
    m_decks.push_front(std::move(deck));
    Trim();
    emit DeckReady(key);
}

// The total is not lowered when a deck is dropped, so all older ones go too: with a limit of 96,
// sizes 50, 30, 40 and 10 keep the first two. A window still holding a dropped deck keeps it
// alive.
void DeckCache::Trim() {
    // The newest deck stays whatever its size.
    qsizetype total = 0;
    for (auto it = m_decks.begin(); it != m_decks.end();) {
        total += (*it)->Bytes();
        if (it != m_decks.begin() && total > m_memoryLimit)
            it = m_decks.erase(it);
        else
            ++it;
    }
}

std::shared_ptr<const DeckPictures> DeckCache::Nearest(const DeckKey& key) const {
    std::shared_ptr<const DeckPictures> nearest;
    int best = 0;
    for (const auto& deck : m_decks) {
        if (!SameDeckOtherSize(deck->key, key))
            continue;
        // Only widths are compared; on a tie the more recently used deck stays, as it comes first.
        const int distance = std::abs(deck->key.size.width() - key.size.width());
        if (!nearest || distance < best) {
            nearest = deck;
            best = distance;
        }
    }
    return nearest;
}

bool DeckCache::IsDrawing(const DeckKey& key) const {
    return std::any_of(m_drawing.begin(), m_drawing.end(),
                       [&](const Drawing& drawing) { return drawing.key == key; });
}

// Waiting for the worker is not enough: m_drawing empties only when the posted Arrived calls are
// delivered, which is done here. One of them may queue its deck again, hence the loop. Call it on
// this object's thread.
void DeckCache::WaitForDrawing() {
    while (!m_drawing.empty()) {
        m_workers.waitForDone();
        QCoreApplication::sendPostedEvents(this);
    }
}
