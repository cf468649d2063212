// The hint's sentence as the view words it, from hints found on a table: with no translation
// installed, the game's English letter for letter, for every kind of hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "verdict/Hint.h"
#include "view/HintSentence.h"

namespace {

using State = VerdictTracker::State;

// One table serves the cases: hearts are home up to the 4, workspace 4 and column 11 are empty,
// and the 5 of Hearts on column 15 can go home at once. Changing a card here can change the
// sentence of several cases.
TEST(HintSentence, WithoutATranslationEveryKindOfHintIsTheGamesEnglish) {
    ViewFixture f;
    f.SetHome(0, HEARTS, 4);
    f.Set(8, "KC 9H 8H 7H");
    f.Set(9, "10H");
    f.Set(10, "2C KD QD");
    f.Set(5, "JD");
    f.Set(12, "QS JS");
    f.Set(13, "KS");
    f.Set(14, "3S");
    f.Set(15, "5H");
    const struct {
        State state;
        // Steps read from pile, from index, to pile, landing index: {8, 1, 9, 1} lifts the 9 of
        // Hearts above the King and lands it at index 1, on the 10.
        std::vector<UndoStep> line;
        // Decides whether a card ready for home goes first: the same step 14 to 4 names the 3 of
        // Spades when true, the 5 of Hearts when false.
        bool autoPlayOn;
        const char* sentence;
    } cases[] = {
        {State::Winnable,
         {UndoStep(8, 1, 9, 1)},
         true,
         "Hint: move the run from the 9 of Hearts onto the 10 of Hearts."},
        {State::Winnable,
         {UndoStep(12, 0, 13, 1)},
         true,
         "Hint: move the run from the Queen of Spades onto the King of Spades."},
        {State::Winnable,
         {UndoStep(5, 0, 10, 3)},
         true,
         "Hint: move the Jack of Diamonds onto the Queen of Diamonds."},
        {State::Winnable,
         {UndoStep(10, 1, 11, 0)},
         true,
         "Hint: move the run from the King of Diamonds to the empty column."},
        {State::Winnable,
         {UndoStep(13, 0, 11, 0)},
         true,
         "Hint: move the King of Spades to the empty column."},
        {State::Winnable,
         {UndoStep(14, 0, 4, 0)},
         true,
         "Hint: move the 3 of Spades to a free workspace."},
        {State::Winnable, {UndoStep(14, 0, 4, 0)}, false, "Hint: move the 5 of Hearts home."},
        {State::Thinking, {}, true, "Still thinking\u2026"},
        {State::NotWinnable, {}, true, "This game cannot be won."},
        {State::Lost, {}, true, "This game can no longer be won: it was lost at move 3."},
        {State::Unknown, {}, true, "The solver could not decide this game."},
    };
    // The three steps carry no auto-play mark, so history position 3 reads as move 3 in the Lost
    // sentence.
    f.doc->RestoreHistory(std::vector<UndoStep>(3, UndoStep(14, 0, 4, 0)), 3);
    for (const auto& c : cases) {
        VerdictTracker::Assessment known;
        known.state = c.state;
        known.line = c.line;
        known.lostAtMove = 3;
        const Hint hint = FindHint(*f.doc, known, c.autoPlayOn);
        EXPECT_EQ(HintSentence(hint).toStdString(), c.sentence);
    }
    // A line at its end on a table with nothing to send home.
    ViewFixture empty;
    VerdictTracker::Assessment won;
    won.state = State::Winnable;
    // A second table is needed because the first still has the 5 of Hearts to send home.
    const Hint hint = FindHint(*empty.doc, won, true);
    EXPECT_EQ(HintSentence(hint).toStdString(), "Every card is home.");
}

}  // namespace
