/*
 * Checks the functions that apply a deck size or a card back to both the loaded pictures and the
 * settings record. Each test starts with the small deck loaded, makes a choice, and compares the
 * record, the image set and the fake source's log of loads. A deck size is recorded even when its
 * pictures fail to load, while a back is recorded only when its picture arrives.
 */
#include "view/CardChoices.h"

#include <gtest/gtest.h>

#include "FakeImageSource.h"

namespace {

class CardChoicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(images.LoadDeck(0));
        record.m_deckSize = 0;
        // Forgets the loads of the starting deck, so a test sees only those its own choice causes.
        source.loads.clear();
    }

    int BackNumber() const {
        return FakeImageSource::NumberOf(*images.ImageForCode(BACK_IMAGE_CODE));
    }

    FakeImageSource source;
    int hour = 12;
    // The clock reads hour at each call, so a test can change the time after the set is built.
    CardImageSet images{source, [this] { return hour; }};
    AppRecord record;
};

TEST_F(CardChoicesTest, LargeDeckNeedsAScreenOf800Pixels) {
    EXPECT_EQ(ApplyDeckSize(1, images, record, 799), DeckChoice::ScreenTooNarrow);
    EXPECT_TRUE(source.loads.empty());
    EXPECT_EQ(record.m_deckSize, 0);
    EXPECT_EQ(images.DeckSize(), 0);

    EXPECT_EQ(ApplyDeckSize(1, images, record, 800), DeckChoice::Changed);
    EXPECT_EQ(record.m_deckSize, 1);
    EXPECT_EQ(images.CardWidth(), 71);
}

TEST_F(CardChoicesTest, SmallDeckOnAnyScreenAndTheLoadedSizeStillRepaints) {
    ASSERT_EQ(ApplyDeckSize(1, images, record, 1024), DeckChoice::Changed);
    EXPECT_EQ(ApplyDeckSize(0, images, record, 640), DeckChoice::Changed);
    EXPECT_EQ(record.m_deckSize, 0);
    EXPECT_EQ(images.CardWidth(), 47);
    const size_t loads = source.loads.size();
    // Choosing the loaded size reports Changed without loading a picture again.
    EXPECT_EQ(ApplyDeckSize(0, images, record, 640), DeckChoice::Changed);
    EXPECT_EQ(source.loads.size(), loads);
}

TEST_F(CardChoicesTest, AFailedDeckLoadStillChangesTheSetting) {
    // 1026 is one face of the large deck; a single missing picture empties the whole set, though
    // the record already says 1.
    source.failing = {1026};
    EXPECT_EQ(ApplyDeckSize(1, images, record, 1024), DeckChoice::Changed);
    EXPECT_EQ(record.m_deckSize, 1);
    EXPECT_EQ(images.DeckSize(), -1);
    EXPECT_EQ(images.CardWidth(), 0);
}

TEST_F(CardChoicesTest, EachBackAppliesItself) {
    for (int back : {5, 6, 4, 7, 0}) {
        EXPECT_TRUE(ApplyCardBack(back, images, record)) << back;
        EXPECT_EQ(record.m_cardBack, back);
        EXPECT_EQ(images.GetCardBack(), back);
        // Back 0 stands for the time of day: at hour 12 it resolves to 1, which gives picture 561.
        EXPECT_EQ(BackNumber(), 560 + images.ResolveCardBack(back));
    }
}

TEST_F(CardChoicesTest, AFailedBackLeavesTheSetting) {
    ASSERT_TRUE(ApplyCardBack(4, images, record));
    source.failing = {567};
    EXPECT_FALSE(ApplyCardBack(7, images, record));
    EXPECT_EQ(record.m_cardBack, 4);
    EXPECT_EQ(BackNumber(), 564);
}

TEST_F(CardChoicesTest, ABackChosenBeforeASizeChangeIsKept) {
    ASSERT_TRUE(ApplyCardBack(6, images, record));
    ASSERT_EQ(ApplyDeckSize(1, images, record, 1024), DeckChoice::Changed);
    EXPECT_EQ(BackNumber(), 1066);
}

TEST_F(CardChoicesTest, ChoosingTheTimeOfDayBackAgainReadsTheHourAgain) {
    hour = 12;
    ASSERT_TRUE(ApplyCardBack(0, images, record));
    EXPECT_EQ(BackNumber(), 561);
    hour = 21;
    ASSERT_TRUE(ApplyCardBack(0, images, record));
    EXPECT_EQ(BackNumber(), 563);
}

}  // namespace
