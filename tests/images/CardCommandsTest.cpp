/*
 * Runs menu commands for deck size and card back against a fake picture source and checks the
 * settings, the pictures and the message boxes. The return value tells the caller whether to
 * repaint: true after an applied choice, false when the command was refused, failed or belongs to
 * someone else. Check marks are worked out from the settings record alone, without the image set.
 * Message boxes are answered by the fixture, which keeps their texts for the tests to compare.
 */
#include "view/CardCommands.h"

#include <gtest/gtest.h>

#include "FakeImageSource.h"
#include "platform/MessageBox.h"

namespace {

class CardCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Answers each box with Ok and keeps its text, so a test can also prove that no message
        // appeared.
        platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& request) {
            messages.push_back(request.text);
            return platform::MessageResult::Ok;
        });
        ASSERT_TRUE(images.LoadDeck(0));
        record.m_deckSize = 0;
        // Drops the loads made while preparing the fixture; an empty list afterwards means that
        // the command loaded nothing.
        source.loads.clear();
    }
    // The answerer captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { platform::SetMessageBoxAnswerer({}); }

    // Reads the picture number back out of the back image now in use, which shows what was really
    // loaded and not just what was set.
    int BackNumber() const {
        return FakeImageSource::NumberOf(*images.ImageForCode(BACK_IMAGE_CODE));
    }

    FakeImageSource source;
    int hour = 12;
    CardImageSet images{source, [this] { return hour; }};
    AppRecord record;
    std::vector<std::string> messages;
};

TEST_F(CardCommandsTest, LargeDeckNeedsAScreenOf800Pixels) {
    // At 799 pixels the command is refused before anything is loaded: the user gets the message,
    // and the record and the deck stay at the small size.
    EXPECT_FALSE(RunCardCommand(ID_LARGE_DECK, images, record, 799));
    EXPECT_EQ(messages, std::vector<std::string>{"Sorry, You must have a display size of "
                                                 "800x600 or larger to use this feature"});
    EXPECT_TRUE(source.loads.empty());
    EXPECT_EQ(record.m_deckSize, 0);
    EXPECT_EQ(images.DeckSize(), 0);

    EXPECT_TRUE(RunCardCommand(ID_LARGE_DECK, images, record, 800));
    EXPECT_EQ(record.m_deckSize, 1);
    EXPECT_EQ(images.CardWidth(), 71);
    // Still the one message from the refusal, so 800 pixels passes without a word.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(CardCommandsTest, SmallDeckOnAnyScreenAndTheLoadedSizeStillRepaints) {
    ASSERT_TRUE(RunCardCommand(ID_LARGE_DECK, images, record, 1024));
    EXPECT_TRUE(RunCardCommand(ID_SMALL_DECK, images, record, 640));
    EXPECT_EQ(record.m_deckSize, 0);
    EXPECT_EQ(images.CardWidth(), 47);
    const size_t loads = source.loads.size();
    // The size is already loaded, so the command asks for a repaint but loads nothing.
    EXPECT_TRUE(RunCardCommand(ID_SMALL_DECK, images, record, 640));
    EXPECT_EQ(source.loads.size(), loads);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CardCommandsTest, AFailedDeckLoadStillChangesTheSetting) {
    // The load breaks off at picture 1026, yet the command returns true: the setting has changed
    // and the table must be drawn again, now without card pictures.
    source.failing = {1026};
    EXPECT_TRUE(RunCardCommand(ID_LARGE_DECK, images, record, 1024));
    EXPECT_EQ(record.m_deckSize, 1);
    EXPECT_EQ(images.DeckSize(), -1);
    EXPECT_EQ(images.CardWidth(), 0);
}

TEST_F(CardCommandsTest, EachBackCommandAppliesItsBack) {
    // The command names and the back numbers follow different orders, so each pair is spelled out
    // here.
    const std::pair<int, int> commands[] = {{ID_BACK_TRADITIONAL_1, 5},
                                            {ID_BACK_TRADITIONAL_2, 6},
                                            {ID_BACK_MARBLES, 4},
                                            {ID_BACK_BUBBLES, 7},
                                            {ID_BACK_TIME_OF_DAY, 0}};
    for (auto [command, back] : commands) {
        EXPECT_TRUE(RunCardCommand(command, images, record, 1024)) << command;
        EXPECT_EQ(record.m_cardBack, back);
        EXPECT_EQ(images.GetCardBack(), back);
        // Small backs are numbered from 560. Marbles, back 4, gives 564, and the time of day at
        // hour 12 resolves to back 1 and gives 561.
        EXPECT_EQ(BackNumber(), 560 + images.ResolveCardBack(back));
    }
}

TEST_F(CardCommandsTest, AFailedBackLeavesTheSettingAndAsksNoRepaint) {
    ASSERT_TRUE(RunCardCommand(ID_BACK_MARBLES, images, record, 1024));
    // 567 is the small deck's picture for back 7, so the command fails and back 4 stays in both
    // the record and the set.
    source.failing = {567};
    EXPECT_FALSE(RunCardCommand(ID_BACK_BUBBLES, images, record, 1024));
    EXPECT_EQ(record.m_cardBack, 4);
    EXPECT_EQ(BackNumber(), 564);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CardCommandsTest, ABackChosenBeforeASizeChangeIsKept) {
    ASSERT_TRUE(RunCardCommand(ID_BACK_TRADITIONAL_2, images, record, 1024));
    ASSERT_TRUE(RunCardCommand(ID_LARGE_DECK, images, record, 1024));
    // The large deck has its own pictures for the same backs: back 6 is 1066 there and 566 in the
    // small deck.
    EXPECT_EQ(BackNumber(), 1066);
}

TEST_F(CardCommandsTest, ChoosingTheTimeOfDayBackAgainReadsTheHourAgain) {
    hour = 12;
    ASSERT_TRUE(RunCardCommand(ID_BACK_TIME_OF_DAY, images, record, 1024));
    EXPECT_EQ(BackNumber(), 561);
    hour = 21;
    // The setting is 0 already, but the command must still reload, because hour 21 resolves to
    // back 3 where hour 12 gave back 1.
    ASSERT_TRUE(RunCardCommand(ID_BACK_TIME_OF_DAY, images, record, 1024));
    EXPECT_EQ(BackNumber(), 563);
}

TEST_F(CardCommandsTest, CheckMarksFollowTheSettings) {
    const int backCommands[] = {ID_BACK_TIME_OF_DAY, ID_BACK_TRADITIONAL_1, ID_BACK_TRADITIONAL_2,
                                ID_BACK_MARBLES, ID_BACK_BUBBLES};
    // For CARD_BACK 0..7, which back item is checked (none for 1, 2 and 3).
    const int checked[] = {
        ID_BACK_TIME_OF_DAY, 0, 0, 0, ID_BACK_MARBLES, ID_BACK_TRADITIONAL_1, ID_BACK_TRADITIONAL_2,
        ID_BACK_BUBBLES};
    // Each setting is tried against all five back items, so a second check mark would fail as
    // well. The entry 0 equals none of the commands, which makes all five expect no mark.
    for (int back = 0; back <= 7; ++back) {
        record.m_cardBack = back;
        for (int command : backCommands)
            EXPECT_EQ(IsCardCommandChecked(command, record), command == checked[back])
                << "CARD_BACK " << back << " command " << command;
    }
    for (int size : {0, 1}) {
        record.m_deckSize = size;
        EXPECT_EQ(IsCardCommandChecked(ID_SMALL_DECK, record), size == 0);
        EXPECT_EQ(IsCardCommandChecked(ID_LARGE_DECK, record), size == 1);
    }
}

TEST_F(CardCommandsTest, OtherCommandsAreNotOurs) {
    EXPECT_TRUE(IsCardCommand(ID_SMALL_DECK));
    EXPECT_TRUE(IsCardCommand(ID_BACK_BUBBLES));
    EXPECT_FALSE(IsCardCommand(32781));
    EXPECT_FALSE(IsCardCommand(57600));
    // A command that is not about cards returns false and leaves the pictures untouched.
    EXPECT_FALSE(RunCardCommand(32781, images, record, 1024));
    EXPECT_TRUE(source.loads.empty());
}

}  // namespace
