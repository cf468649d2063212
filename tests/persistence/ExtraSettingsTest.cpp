/*
 * Checks how the extra settings are read from and written to the EXTRAS section of a profile file.
 * The tests pin down when lines appear: defaults add no section to a file without one, and the fit
 * and theme keys join an existing section only once chosen. A fresh ProfileStore on the same path
 * plays the part of the next run.
 */
#include "persistence/ExtraSettings.h"

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "platform/ProfileStore.h"

namespace {

using persistence::ExtraSettings;
using platform::ProfileStore;

TEST(ExtraSettingsTest, UnchangedSettingsLeaveTheFileAsTheClassicGameWritesIt) {
    ProfileFile file;
    file.Write("[GENERAL]\nSOUND=0\n");
    ProfileStore store(file.Path());
    EXPECT_EQ(persistence::ReadExtraSettings(store), ExtraSettings{});
    ASSERT_TRUE(persistence::WriteExtraSettings(store, ExtraSettings{}));
    EXPECT_EQ(file.Read(), QByteArray("[GENERAL]\nSOUND=0\n"));
}

TEST(ExtraSettingsTest, ChangedSettingsComeBackInANewRunAndStayWrittenOnceThere) {
    ProfileFile file;
    ExtraSettings changed;
    // Each value set here differs from its default, so a key that was not stored would show in the
    // comparison.
    changed.m_showVerdict = 0;
    changed.m_winnableOnly = 1;
    changed.m_fourColour = 1;
    changed.m_fitCards = 1;
    changed.m_cardTheme = "/usr/share/carddecks/svg-oxygen/oxygen.svgz";
    {
        ProfileStore store(file.Path());
        ASSERT_TRUE(persistence::WriteExtraSettings(store, changed));
    }
    {
        ProfileStore store(file.Path());
        EXPECT_EQ(persistence::ReadExtraSettings(store), changed);
        // Back to the defaults: the section is there, so the defaults are written, not lost.
        ASSERT_TRUE(persistence::WriteExtraSettings(store, ExtraSettings{}));
    }
    ProfileStore store(file.Path());
    EXPECT_EQ(persistence::ReadExtraSettings(store), ExtraSettings{});
    EXPECT_EQ(file.Lines("EXTRAS"),
              (std::vector<std::string>{"SHOW_VERDICT=1", "WINNABLE_ONLY=0", "FOUR_COLOUR=0",
                                        "FIT_CARDS=0", "CARD_THEME="}));
}

// A section written before the cards could fit the window or take a theme keeps its lines
// while neither is chosen; once chosen, each stays written.
TEST(ExtraSettingsTest, TheFitAndThemeKeysAreWrittenOnceChosen) {
    ProfileFile file;
    file.Write("[EXTRAS]\nSHOW_VERDICT=0\nWINNABLE_ONLY=0\nFOUR_COLOUR=0\n");
    ExtraSettings extras;
    extras.m_showVerdict = 0;
    {
        ProfileStore store(file.Path());
        ASSERT_TRUE(persistence::WriteExtraSettings(store, extras));
    }
    // The fit and the theme are at their defaults and have no line yet, so neither is added.
    EXPECT_EQ(file.Lines("EXTRAS"),
              (std::vector<std::string>{"SHOW_VERDICT=0", "WINNABLE_ONLY=0", "FOUR_COLOUR=0"}));
    extras.m_cardTheme = "/usr/share/aisleriot/cards/anglo.svgz";
    {
        ProfileStore store(file.Path());
        ASSERT_TRUE(persistence::WriteExtraSettings(store, extras));
    }
    // The emptied theme must still be written, as its key is now in the file: were the line
    // skipped, the old path would come back at the next start. FIT_CARDS was never chosen and
    // stays out.
    extras.m_cardTheme.clear();
    ProfileStore store(file.Path());
    ASSERT_TRUE(persistence::WriteExtraSettings(store, extras));
    EXPECT_EQ(file.Lines("EXTRAS"), (std::vector<std::string>{"SHOW_VERDICT=0", "WINNABLE_ONLY=0",
                                                              "FOUR_COLOUR=0", "CARD_THEME="}));
}

TEST(ExtraSettingsTest, AValueThatIsNoNumberReadsAsItsDefault) {
    ProfileFile file;
    // SHOW_VERDICT defaults to 1, so a failed parse taken as 0 would be caught. FOUR_COLOUR=1
    // differs from its default 0 and shows that the bad line does not spoil the one after it.
    file.Write("[EXTRAS]\nSHOW_VERDICT=yes\nFOUR_COLOUR=1\n");
    ProfileStore store(file.Path());
    const ExtraSettings read = persistence::ReadExtraSettings(store);
    EXPECT_EQ(read.m_showVerdict, 1);
    EXPECT_EQ(read.m_fourColour, 1);
}

}  // namespace
