#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "view/DeckPictures.h"

// The folder theme decks are kept in between runs: $XDG_CACHE_HOME/Corvane when that is an
// absolute path, otherwise ~/.cache/Corvane.
QString DeckCacheFolder();

// A theme's decks as drawn before, one file a deck, named by the theme file's content hash,
// the size and the ratio. Each file is written whole under a temporary name and then
// renamed, so a writer killed half way leaves no damaged deck; one damaged otherwise (cut
// short, bits changed) fails its checksum, is deleted and counts as missing. The folder is
// kept under a byte limit: after a store, the decks used least recently go first (reading a
// deck counts as using it). Safe to use from several threads for different keys.
class DeckDiskCache {
  public:
    static constexpr qint64 DEFAULT_LIMIT = 64 * 1024 * 1024;

    explicit DeckDiskCache(QString folder, qint64 limit = DEFAULT_LIMIT);

    // The hash of a theme file's content; empty when it cannot be read.
    static QByteArray ContentHash(const QString& file);

    // The key's deck, or null when it is not kept or its file is damaged.
    std::shared_ptr<DeckPictures> Load(const DeckKey& key, const QByteArray& contentHash) const;
    // False when the deck cannot be written; the cache is then as it was.
    bool Store(const DeckPictures& deck, const QByteArray& contentHash) const;

    QString FileOf(const DeckKey& key, const QByteArray& contentHash) const;

  private:
    void Trim() const;

    QString m_folder;
    qint64 m_limit;
};
