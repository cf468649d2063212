/*
 * Keeps drawn theme decks on disk, one file for each theme content, card size and pixel ratio. A
 * file holds the magic, four integers, the raw rows of 53 pictures and a checksum of all that
 * precedes it, and Store and Load must agree on this layout byte for byte. Load checks a file in
 * full before it builds any picture and deletes one that does not fit. Store trims the folder by
 * modification time, which Load renews, so the decks longest unused go first.
 */
#include "view/DeckDiskCache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CardArt.h"
#include "platform/core/ByteHash.h"

namespace {

// A change to the file layout needs a new value here: Load then rejects and removes the files
// written before.
constexpr char MAGIC[8] = {'C', 'V', 'D', 'E', 'C', 'K', '0', '1'};
constexpr int HEADER_INTS = 4;  // width, height, ratio in thousandths, pictures

// A fast 64-bit check of the whole file but its last 8 bytes, where it is kept.
quint64 Checksum(const char* data, qsizetype size) {
    return platform::HashOf(reinterpret_cast<const uint8_t*>(data), static_cast<int>(size));
}

// Whole numbers make the ratio exact to compare and fit for a file name: 1.5 becomes 1500.
int RatioThousandths(double ratio) {
    return static_cast<int>(std::lround(ratio * 1000));
}

}  // namespace

QString DeckCacheFolder() {
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    // An unset variable or a relative path falls back to .cache in the home folder.
    const QString base =
        QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(base + QStringLiteral("/Corvane"));
}

DeckDiskCache::DeckDiskCache(QString folder, qint64 limit)
    : m_folder(std::move(folder)), m_limit(limit) {}

// The name part is 32 hex digits, the first 16 bytes of the digest. An empty result means that the
// file could not be read, and Store refuses it.
QByteArray DeckDiskCache::ContentHash(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&in))
        return {};
    return hash.result().toHex().left(32);
}

// A 71 x 96 deck at ratio 1.5 ends in "-71x96-1500.deck".
QString DeckDiskCache::FileOf(const DeckKey& key, const QByteArray& contentHash) const {
    return QStringLiteral("%1/%2-%3x%4-%5.deck")
        .arg(m_folder, QString::fromLatin1(contentHash))
        .arg(key.size.width())
        .arg(key.size.height())
        .arg(RatioThousandths(key.ratio));
}

std::shared_ptr<DeckPictures> DeckDiskCache::Load(const DeckKey& key,
                                                  const QByteArray& contentHash) const {
    const QString path = FileOf(key, contentHash);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray data = file.readAll();
    // For 71 x 96 at 1.5 the pictures are 107 x 144 pixels, as 106.5 rounds up. Each takes 61632
    // bytes, so the file must have 24 + 53 x 61632 + 8 = 3266528 bytes.
    const QSize pixels(static_cast<int>(std::lround(key.size.width() * key.ratio)),
                       static_cast<int>(std::lround(key.size.height() * key.ratio)));
    const qsizetype pictureBytes = qsizetype(pixels.width()) * pixels.height() * 4;
    const qsizetype header = sizeof(MAGIC) + HEADER_INTS * 4;
    const qsizetype expected = header + THEME_PICTURES * pictureBytes + 8;
    qint32 ints[HEADER_INTS] = {};
    quint64 stored = 0;
    // The fields are copied out only when the size is right, so a truncated file is not read past
    // its end. The test below also begins with the size, and the zeros left here are then not
    // looked at.
    if (data.size() == expected) {
        std::memcpy(ints, data.constData() + sizeof(MAGIC), sizeof(ints));
        std::memcpy(&stored, data.constData() + expected - 8, 8);
    }
    const bool sound = data.size() == expected && std::memcmp(data.constData(), MAGIC, 8) == 0 &&
                       ints[0] == key.size.width() && ints[1] == key.size.height() &&
                       ints[2] == RatioThousandths(key.ratio) && ints[3] == THEME_PICTURES &&
                       stored == Checksum(data.constData(), expected - 8);
    // Once the bad file is gone, DrawDeck takes the null as a miss, draws the deck and stores it
    // anew.
    if (!sound) {
        file.close();
        QFile::remove(path);
        return nullptr;
    }
    auto deck = std::make_shared<DeckPictures>();
    deck->key = key;
    for (int i = 0; i < THEME_PICTURES; ++i) {
        QImage image(pixels, QImage::Format_RGB32);
        for (int y = 0; y < pixels.height(); ++y)
            std::memcpy(image.scanLine(y),
                        data.constData() + header + i * pictureBytes + y * pixels.width() * 4,
                        pixels.width() * 4);
        image.setDevicePixelRatio(key.ratio);
        PictureAt(*deck, i) = std::move(image);
    }
    // The workspace picture is not in the file; it is drawn again at each load.
    deck->emptyWorkspace =
        DrawEmptyWorkspace(key.size, key.ratio).convertToFormat(QImage::Format_RGB32);
    file.close();
    // Reading counts as using: the least recently used decks are dropped first.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return deck;
}

bool DeckDiskCache::Store(const DeckPictures& deck, const QByteArray& contentHash) const {
    if (contentHash.isEmpty() || !deck.IsComplete() || !QDir().mkpath(m_folder))
        return false;
    QByteArray data;
    data.append(MAGIC, sizeof(MAGIC));
    const qint32 ints[HEADER_INTS] = {deck.key.size.width(), deck.key.size.height(),
                                      RatioThousandths(deck.key.ratio), THEME_PICTURES};
    data.append(reinterpret_cast<const char*>(ints), sizeof(ints));
    for (int i = 0; i < THEME_PICTURES; ++i) {
        // Gives four bytes a pixel whatever format the picture was drawn in, the format Load
        // copies the rows into.
        const QImage image = PictureAt(deck, i).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            data.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    // Taken before the sum itself is appended, so it covers the same bytes that Load checks.
    const quint64 sum = Checksum(data.constData(), data.size());
    data.append(reinterpret_cast<const char*>(&sum), 8);
    // Unbuffered: a buffered write's failed flush would still be committed.
    QSaveFile file(FileOf(deck.key, contentHash));
    // QSaveFile writes to a temporary file that takes the final name at commit, so a reader finds
    // a whole deck or none. After a short write the function returns without committing, and the
    // temporary file is discarded.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(data) != data.size() || !file.commit())
        return false;
    Trim();
    return true;
}

// Goes from newest to oldest and keeps counting the files it removes, so everything older than the
// first file over the limit goes as well: with a limit of 10, sizes 6, 3, 4 and 1 keep the first
// two. The newest file has no exemption here, unlike in DeckCache::Trim.
void DeckDiskCache::Trim() const {
    QFileInfoList decks = QDir(m_folder).entryInfoList({QStringLiteral("*.deck")}, QDir::Files);
    std::sort(decks.begin(), decks.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    qint64 total = 0;
    for (const QFileInfo& deck : decks) {
        total += deck.size();
        if (total > m_limit)
            QFile::remove(deck.filePath());
    }
}
