/*
 * Checks which moves the rules allow and which sentence explains a refusal. Most of it is a list
 * of cases, each with a table in text, a proposed step and the expected sentence; one
 * parameterised test sets up the table and puts the step to IsValidMove with a text buffer, with
 * none and with a MoveRefusal, and the three answers must agree. Two more tests cover a dealt game
 * after AutoPlay and LongestMovableRun, whose result is held against what IsValidMove allows.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

namespace {

// Put into the buffer before the call; finding it there afterwards shows that IsValidMove wrote
// nothing. It must differ from the sentences of the rules.
const char* const UNTOUCHED = "untouched";

struct RuleCase {
    const char* what;
    const char* table;
    UndoStep step;  // m_toIndex -2 means: the destination's count, as callers pass it
    bool allowed;
    const char* sentence;  // what the buffer holds afterwards
};

// Not -1, because the case with a negative destination index needs -1 to reach IsValidMove
// unchanged.
constexpr int COUNT = -2;

// A run may have one card more than there are empty workspaces: with four empty, 9H to 5H (five
// cards) may move and 10H to 5H (six) may not; with all four occupied the limit is 1. When several
// rules are broken, the first one tested gives the sentence, so some cases break two on purpose.
// In 9H 8H 7S 5H the pair 8H 7S fails on suit before 7S 5H can fail on rank. A King on its own
// suit has no higher card to name and gets a sentence of its own.
const RuleCase RULE_CASES[] = {
    // Runs out of a column: capacity first, then the pairs from the bottom up.
    {"five-card run with four empty workspaces",
     "8: KS 9H 8H 7H 6H 5H; 9: 10H",
     {8, 1, 9, COUNT},
     true,
     UNTOUCHED},
    {"six-card run with four empty workspaces",
     "8: 10H 9H 8H 7H 6H 5H; 9: JH",
     {8, 0, 9, COUNT},
     false,
     "You can only move 5 cards right now (see \"How to Play\")."},
    {"capacity decides before the suits",
     "8: 10H 9S 8D 7C 6H 5S; 9: JH",
     {8, 0, 9, COUNT},
     false,
     "You can only move 5 cards right now (see \"How to Play\")."},
    {"empty columns add nothing",
     "4: AC; 5: 2C; 6: 3C; 7: 4C; 8: 6H 5H; 9: 7H",
     {8, 0, 9, COUNT},
     false,
     "You can only move 1 cards right now (see \"How to Play\")."},
    {"first bad pair is the suit",
     "4: AC; 8: 9H 8H 7S 5H; 9: 10H",
     {8, 0, 9, COUNT},
     false,
     "Cards being moved are not in the same suit."},
    {"run not descending by one",
     "8: 9H 8H 6H; 9: 10H",
     {8, 0, 9, COUNT},
     false,
     "Cards being moved are not in correct order."},
    // Onto a column.
    {"non-King into an empty column",
     "8: 5H",
     {8, 0, 9, COUNT},
     false,
     "Can only move a King into an empty play area."},
    {"King into an empty column", "8: 5H KC", {8, 1, 9, COUNT}, true, UNTOUCHED},
    {"run led by a King into an empty column", "8: KC QC", {8, 0, 9, COUNT}, true, UNTOUCHED},
    {"wrong rank onto a column",
     "8: 5H; 9: 8H",
     {8, 0, 9, COUNT},
     false,
     "The destination card must be the 6 of Hearts."},
    {"King onto a card of its suit",
     "8: KC; 9: 5C",
     {8, 0, 9, COUNT},
     false,
     "Can only put a King into an empty area."},
    {"King onto another suit",
     "8: KC; 9: 5H",
     {8, 0, 9, COUNT},
     false,
     "The destination card is not in the same suit."},
    {"workspace card onto its next higher card", "5: QD; 9: KD", {5, 0, 9, COUNT}, true, UNTOUCHED},
    {"within one column",
     "8: 6H 5H",
     {8, 1, 8, COUNT},
     false,
     "The destination card must be the 6 of Hearts."},
    // Onto a home.
    {"wrong rank onto a home",
     "0: AH; 8: 3H",
     {8, 0, 0, COUNT},
     false,
     "The destination card must be the 2 of Hearts."},
    {"next card onto a home", "0: AH; 8: 2H", {8, 0, 0, COUNT}, true, UNTOUCHED},
    {"run onto an empty home",
     "8: 2H AH",
     {8, 0, 1, COUNT},
     false,
     "Can only put one card there at a time."},
    {"non-Ace onto an empty home", "8: 2H", {8, 0, 1, COUNT}, false, "Can only put an ace there."},
    {"Ace onto any empty home", "0: AS; 1: AH; 8: AD", {8, 0, 3, COUNT}, true, UNTOUCHED},
    {"other suit onto a home",
     "0: AS; 8: 2H",
     {8, 0, 0, COUNT},
     false,
     "The destination card is not in the same suit."},
    {"empty workspace offered to a home",
     "0: AS",
     {4, 0, 0, COUNT},
     false,
     "The destination card is not in the same suit."},
    // Into a workspace: occupancy before the number of cards.
    {"onto an occupied workspace",
     "4: 3C; 8: 6H 5H",
     {8, 0, 4, 0},
     false,
     "A card is already there."},
    {"run into an empty workspace",
     "8: 6H 5H",
     {8, 0, 4, 0},
     false,
     "Only one card will fit there."},
    {"one card into an empty workspace", "8: 6H 5H", {8, 1, 4, 0}, true, UNTOUCHED},
    {"workspace to workspace", "5: 6D", {5, 0, 7, 0}, true, UNTOUCHED},
    // Malformed proposals: refused without a sentence.
    {"source pile below range", "8: 5H; 9: 6H", {-1, 0, 9, COUNT}, false, UNTOUCHED},
    {"destination pile above range", "8: 5H", {8, 0, 18, 0}, false, UNTOUCHED},
    {"negative source index", "8: 5H; 9: 6H", {8, -1, 9, COUNT}, false, UNTOUCHED},
    {"negative destination index", "8: 5H; 9: 6H", {8, 0, 9, -1}, false, UNTOUCHED},
    {"source index beyond storage", "8: 5H; 9: 6H", {8, 1000000, 9, COUNT}, false, UNTOUCHED},
    {"home index beyond storage", "0: AH; 8: 2H", {0, 13, 4, 0}, false, UNTOUCHED},
};

class MoveRulesTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(MoveRulesTest, SentenceAndSilence) {
    const RuleCase& rule = GetParam();
    FakeGameHost host;
    CCorvaneDoc doc(host);
    table_notation::RestoreTable(doc, rule.table);
    UndoStep step = rule.step;
    // Can only be filled in once the table stands: with 10H alone in column 9 it becomes 1, for an
    // empty pile 0.
    if (step.m_toIndex == COUNT)
        step.m_toIndex = doc.PileCount(step.m_toPile);

    // Allowed moves and malformed steps must both leave this text as it is.
    std::string message = UNTOUCHED;
    EXPECT_EQ(doc.IsValidMove(step, &message), rule.allowed);
    EXPECT_EQ(message, rule.sentence);
    // Without a buffer the answer is the same and nothing is said.
    EXPECT_EQ(doc.IsValidMove(step), rule.allowed);
    // The reason behind the sentence, in a refusal an earlier call had filled.
    MoveRefusal refusal;
    refusal.reason = MoveRefusal::Reason::CardAlreadyThere;
    EXPECT_EQ(doc.IsValidMove(step, refusal), rule.allowed);
    // None covers an allowed move as well as a malformed step, the two cases without a sentence.
    // The reason set above has to be cleared by the call; left in place, it would give "A card is
    // already there." here.
    EXPECT_EQ(refusal.reason == MoveRefusal::Reason::None ? UNTOUCHED : RefusalText(refusal),
              rule.sentence);
}

INSTANTIATE_TEST_SUITE_P(EveryRule, MoveRulesTest, ::testing::ValuesIn(RULE_CASES),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             // GoogleTest wants test names of letters, digits and underscores that
                             // are unique in the suite, so "King into an empty column" becomes
                             // King_into_an_empty_column. Two descriptions that differ only in
                             // punctuation or spacing marks would clash. The cast is needed
                             // because isalnum is undefined for negative char values.
                             std::string name;
                             for (const char* c = info.param.what; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(MoveRulesGameOneTest, AfterItsOpeningAutoPlay) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    doc.Deal(1);
    doc.AutoPlay();
    std::string message;
    // Columns 8, 9 and 10 still have five cards, topped by 5H, 9S and 6H. So slot 4 is the top
    // card and slot 5 the next free place: 5H fits on 6H but not on 9S.
    EXPECT_TRUE(doc.IsValidMove(UndoStep(8, 4, 10, 5), &message));
    EXPECT_FALSE(doc.IsValidMove(UndoStep(8, 4, 9, 5), &message));
    EXPECT_EQ(message, "The destination card is not in the same suit.");
}

// The run a keyboard pick starts with: the top run in suit and order, as far as the empty
// workspaces let it move; each length it names is one IsValidMove lets leave the column.
TEST(MoveRulesTest, LongestMovableRunIsTheLongestRunThatMayLeave) {
    // In the first case 9H to 6H is a run of 4, ended by KC and within the limit of 5. With two
    // workspaces occupied the limit is 3, and with four it is 1. Workspaces and homes give 0, as
    // runs are taken only from columns.
    const struct {
        const char* table;
        PileId pile;
        int run;
    } cases[] = {
        {"8: KC 9H 8H 7H 6H", 8, 4},
        {"8: KC 9H 8H 7H 6H; 4: 2C; 5: 3C", 8, 3},
        {"8: KC 9H 8H 7H 6H; 4: 2C; 5: 3C; 6: 4C; 7: 5C", 8, 1},
        {"8: 9H 8S 7S", 8, 2},
        {"8: 9H 7H", 8, 1},
        {"8: 5D", 8, 1},
        {"8:", 8, 0},
        {"4: 5D", 4, 0},
        {"0: AH", 0, 0},
    };
    for (const auto& c : cases) {
        FakeGameHost host;
        CCorvaneDoc doc(host);
        table_notation::RestoreTable(doc, c.table);
        EXPECT_EQ(doc.LongestMovableRun(c.pile), c.run) << c.table;
        if (c.run == 0)
            continue;
        // Onto the card the run's bottom card goes on, in an otherwise empty column.
        const int count = doc.PileCount(c.pile);
        // With 5 cards and a run of 4 this is slot 1, the 9H.
        const CardCode bottom = doc.CardAt(c.pile, count - c.run);
        // No card is higher than a King, so there is none to put it on.
        if (RankOf(bottom) == KING)
            continue;
        // Within a suit the codes rise by one with the rank, so 9H + 1 is 10H. Only column 17 is
        // changed, which leaves the workspaces, and with them the limit, as the case set them.
        table_notation::RestoreTable(
            doc, "17: " + table_notation::Text(static_cast<CardCode>(bottom + 1)));
        EXPECT_TRUE(doc.IsValidMove({c.pile, count - c.run, 17, 1})) << c.table;
        const CardCode below = doc.CardAt(c.pile, count - c.run - 1);
        // One card more must be refused. With the limit at 3, the run 8H 7H 6H grows to 9H 8H 7H
        // 6H, which would fit on the 10H but is too long. In 9H 8S 7S the longer run fails on
        // suit, in 9H 7H on order. A King below is passed over, as it has no higher card to go on.
        if (c.run < count && RankOf(below) != KING) {
            table_notation::RestoreTable(
                doc, "17: " + table_notation::Text(static_cast<CardCode>(below + 1)));
            EXPECT_FALSE(doc.IsValidMove({c.pile, count - c.run - 1, 17, 1})) << c.table;
        }
    }
}

}  // namespace
