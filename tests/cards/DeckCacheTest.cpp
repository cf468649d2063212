/*
 * Checks the two layers that keep drawn decks: DeckDiskCache, which stores them as files, and
 * DeckCache, which answers from memory and has missing decks drawn on a worker. The disk tests
 * draw a deck from a small theme, store it under its key and the hash of the theme's file, then
 * load it and compare the pictures. The DeckCache test asks with Find and waits for signals, so it
 * depends on a running event loop.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "ThemeFixture.h"
#include "view/DeckCache.h"
#include "view/ThemeRenderer.h"

namespace {

// The order of the members matters: m_theme writes its file through m_fixture, and m_hash reads
// that file. GoogleTest builds a new fixture object for each test, so each starts with an empty
// cache folder.
class DeckCacheTest : public ::testing::Test {
  protected:
    DeckKey ThemeKey(QSize size, double ratio = 1.0) const { return {m_theme, size, ratio}; }

    ThemeFixture m_fixture;
    CardTheme m_theme{
        "Whole", m_fixture.AddKdeTheme("whole", ThemeFixture::KdeDescription("W", "whole.svg")),
        CardTheme::Layout::Kde};
    QTemporaryDir m_cacheDir;
    QByteArray m_hash = DeckDiskCache::ContentHash(m_theme.file);
};

// Compares pictures only, not the keys, and stops at the first difference.
bool SamePictures(const DeckPictures& a, const DeckPictures& b) {
    for (int i = 0; i < DECK_PICTURES; ++i)
        if (PictureAt(a, i) != PictureAt(b, i))
            return false;
    return true;
}

TEST_F(DeckCacheTest, AStoredDeckComesBackAsItWasDrawnAtItsSizeAndRatio) {
    const DeckDiskCache disk(m_cacheDir.path());
    // At 1.5 a 61 x 83 card comes to 91.5 x 124.5 device pixels, so a size that needs rounding has
    // to survive the file too.
    for (double ratio : {1.0, 1.5}) {
        const std::shared_ptr<DeckPictures> drawn = DrawThemeDeck(ThemeKey({61, 83}, ratio));
        ASSERT_TRUE(disk.Store(*drawn, m_hash));
        const std::shared_ptr<DeckPictures> loaded = disk.Load(ThemeKey({61, 83}, ratio), m_hash);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(SamePictures(*drawn, *loaded)) << ratio;
    }
    EXPECT_FALSE(disk.Load(ThemeKey({62, 84}), m_hash)) << "another size is another deck";
    EXPECT_FALSE(disk.Load(ThemeKey({61, 83}), "0123456789abcdef")) << "another file content";
}

// A file cut short (a writer killed without the rename) or with a bit changed is not shown:
// it is deleted and the deck drawn again.
TEST_F(DeckCacheTest, ADamagedDeckIsDroppedAndDrawnAgain) {
    const DeckDiskCache disk(m_cacheDir.path());
    const std::shared_ptr<DeckPictures> drawn = DrawThemeDeck(ThemeKey({61, 83}));
    struct Damage {
        const char* what;
        std::function<void(QByteArray&)> apply;
    };
    // Each damage leaves the file under its right name, so only its content can give it away. The
    // changes to a single bit also leave its length as it was.
    const Damage damages[] = {
        {"cut short", [](QByteArray& data) { data.chop(data.size() / 3); }},
        {"a pixel changed", [](QByteArray& data) { data[data.size() / 2] ^= 0x10; }},
        {"the size changed in the header", [](QByteArray& data) { data[8] ^= 1; }},
        {"empty", [](QByteArray& data) { data.clear(); }},
    };
    for (const Damage& damage : damages) {
        ASSERT_TRUE(disk.Store(*drawn, m_hash));
        const QString path = disk.FileOf(drawn->key, m_hash);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray data = file.readAll();
        file.close();
        damage.apply(data);
        ThemeFixture::Write(path, data);
        EXPECT_FALSE(disk.Load(drawn->key, m_hash)) << damage.what;
        // Checked before DrawDeck, which stores the file anew and would hide that Load had left
        // the damaged one in place.
        EXPECT_FALSE(QFile::exists(path)) << damage.what;
        const std::shared_ptr<DeckPictures> again = DrawDeck(drawn->key, disk);
        ASSERT_TRUE(again);
        EXPECT_TRUE(SamePictures(*again, *drawn)) << damage.what;
        EXPECT_TRUE(QFile::exists(path)) << damage.what << ": stored again";
    }
}

// The folder stays under its limit, the decks used least recently going first.
TEST_F(DeckCacheTest, TheLeastRecentlyUsedDecksGoWhenTheLimitIsPassed) {
    const std::shared_ptr<DeckPictures> one = DrawThemeDeck(ThemeKey({50, 68}));
    // The last one the smallest, so that storing it passes the limit by less than any other.
    const QSize sizes[] = {{51, 69}, {52, 70}, {53, 72}, {50, 68}};
    // Scales the pictures already drawn instead of drawing the theme for each size. The key has to
    // change with them, since the file's name is derived from it.
    auto store = [&](const DeckDiskCache& disk, QSize size) {
        DeckPictures deck = *one;
        deck.key = ThemeKey(size);
        for (int i = 0; i < DECK_PICTURES; ++i)
            PictureAt(deck, i) = PictureAt(*one, i).scaled(size);
        EXPECT_TRUE(disk.Store(deck, m_hash));
        QThread::msleep(20);  // apart in the files' times
    };
    const DeckDiskCache unbounded(m_cacheDir.path());
    qint64 three = 0;
    for (int i = 0; i < 3; ++i) {
        store(unbounded, sizes[i]);
        three += QFileInfo(unbounded.FileOf(ThemeKey(sizes[i]), m_hash)).size();
    }
    // The limit is the exact sum of the three files, so they just fit and a fourth must push
    // something out.
    const DeckDiskCache disk(m_cacheDir.path(), three);
    // Loading counts as use: the oldest deck becomes the newest, and the order of leaving is now
    // sizes[1], sizes[2], sizes[0].
    ASSERT_TRUE(disk.Load(ThemeKey(sizes[0]), m_hash));
    QThread::msleep(20);
    // This passes the limit by the size of the smallest file, so dropping sizes[1] alone makes
    // enough room and sizes[2] must stay.
    store(disk, sizes[3]);
    EXPECT_TRUE(QFile::exists(disk.FileOf(ThemeKey(sizes[0]), m_hash))) << "used last";
    EXPECT_FALSE(QFile::exists(disk.FileOf(ThemeKey(sizes[1]), m_hash))) << "used least";
    EXPECT_TRUE(QFile::exists(disk.FileOf(ThemeKey(sizes[2]), m_hash)));
    EXPECT_TRUE(QFile::exists(disk.FileOf(ThemeKey(sizes[3]), m_hash)));
}

TEST(DeckCacheFolderTest, TheCacheHomeCountsOnlyAsAnAbsolutePath) {
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", "/tmp/elsewhere");
    EXPECT_EQ(DeckCacheFolder(), "/tmp/elsewhere/Corvane");
    // A relative path is treated as if the variable were unset: both give the .cache folder in the
    // home directory.
    qputenv("XDG_CACHE_HOME", "relative/cache");
    EXPECT_EQ(DeckCacheFolder(), QDir::homePath() + "/.cache/Corvane");
    qunsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(DeckCacheFolder(), QDir::homePath() + "/.cache/Corvane");
    qputenv("XDG_CACHE_HOME", saved);
}

// The GUI thread asks and is told: the first ask draws on a worker, the deck then comes
// from memory, and the nearest size in memory stands in for one being drawn.
TEST_F(DeckCacheTest, TheCacheDrawsOnAWorkerAndTellsWhenADeckIsReady) {
    DeckCache cache(m_cacheDir.path());
    // Both spies are connected before the first Find, so no signal can be missed.
    QSignalSpy ready(&cache, &DeckCache::DeckReady);
    QSignalSpy failed(&cache, &DeckCache::DeckFailed);
    const DeckKey builtIn{CardTheme{}, QSize(90, 122), 1.0, false, 3};
    EXPECT_FALSE(cache.Find(builtIn));
    EXPECT_TRUE(cache.IsDrawing(builtIn));
    EXPECT_FALSE(cache.Find(builtIn)) << "asked twice, drawn once";
    ASSERT_TRUE(ready.wait(5000));
    // Two asks came before this, so a single signal shows that the second joined the drawing
    // already under way.
    EXPECT_EQ(ready.size(), 1);
    const std::shared_ptr<const DeckPictures> deck = cache.Find(builtIn);
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->key, builtIn);

    DeckKey larger = builtIn;
    larger.size = QSize(120, 162);
    EXPECT_FALSE(cache.Find(larger));
    // The very deck of 90 x 122 is handed out, not a copy scaled to 120 x 162.
    EXPECT_EQ(cache.Nearest(larger), deck);
    DeckKey otherBack = larger;
    otherBack.back = 4;
    EXPECT_FALSE(cache.Nearest(otherBack)) << "another back is another deck";
    // Blocks until the worker is done, after which the larger deck must be in memory without a
    // wait for its signal.
    cache.WaitForDrawing();
    EXPECT_TRUE(cache.Find(larger));

    // The theme's file does not exist, so the drawing fails and DeckFailed is the answer. The
    // failure is remembered: the next Find returns nothing and starts no new drawing.
    const DeckKey gone{CardTheme{"Gone", m_cacheDir.path() + "/gone.svgz"}, QSize(90, 122)};
    EXPECT_FALSE(cache.Find(gone));
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(cache.Find(gone));
    EXPECT_FALSE(cache.IsDrawing(gone)) << "a failed deck is not tried again";
}

}  // namespace
