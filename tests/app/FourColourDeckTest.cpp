#include <gtest/gtest.h>

#include "AppFixture.h"
#include "app/CommandIds.h"
#include "game/CardCode.h"

namespace {

class FourColourDeckTest : public AppFixture {
  protected:
    int PictureOf(int suit, int rank) const {
        return FakeImageSource::NumberOf(*app->Images().ImageForCode(MakeCard(suit, rank)));
    }
};

// Off, the deck and the profile are the classic ones; on, Diamonds and Clubs come from the
// four-colour pictures in both deck sizes, and the choice outlives the program in EXTRAS.
TEST_F(FourColourDeckTest, TheItemSwapsDiamondsAndClubsAndIsKeptInExtras) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Run(cmd::NewGame));
    EXPECT_FALSE(Checked(cmd::FourColourDeck));
    EXPECT_EQ(PictureOf(DIAMONDS, 5), 1017);

    ASSERT_TRUE(Run(cmd::FourColourDeck));
    EXPECT_TRUE(Checked(cmd::FourColourDeck));
    EXPECT_EQ(PictureOf(DIAMONDS, 5), 1117);
    EXPECT_EQ(PictureOf(CLUBS, KING), 1151);
    EXPECT_EQ(PictureOf(HEARTS, 5), 1030);
    EXPECT_EQ(PictureOf(SPADES, ACE), 1000);
    ASSERT_TRUE(Run(cmd::SmallDeck));
    EXPECT_EQ(PictureOf(DIAMONDS, 5), 617);
    EXPECT_EQ(PictureOf(CLUBS, ACE), 639);
    Finish();
    EXPECT_EQ(ProfileValue("EXTRAS", "FOUR_COLOUR"), "1");

    ASSERT_TRUE(Start());
    EXPECT_TRUE(app->Images().IsFourColour());
    EXPECT_EQ(PictureOf(DIAMONDS, 5), 617);
    ASSERT_TRUE(Run(cmd::FourColourDeck));
    EXPECT_EQ(PictureOf(DIAMONDS, 5), 517);
    Finish();
    EXPECT_EQ(ProfileValue("EXTRAS", "FOUR_COLOUR"), "0");
}

// A four-colour picture that cannot be loaded leaves the classic faces and the setting.
TEST_F(FourColourDeckTest, AMissingPictureKeepsTheClassicDeck) {
    failingImages = {1139};
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Run(cmd::NewGame));
    Run(cmd::FourColourDeck);
    EXPECT_FALSE(Checked(cmd::FourColourDeck));
    EXPECT_EQ(PictureOf(DIAMONDS, 5), 1017);
    EXPECT_EQ(PictureOf(CLUBS, ACE), 1039);
}

}  // namespace
