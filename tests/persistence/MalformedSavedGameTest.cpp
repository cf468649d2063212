// Saved-game sections as a damaged or hand-edited profile may hold them. Each one restores
// without reading or writing outside a pile or the history (the sanitizer build checks
// that); a damaged pile comes back empty, a damaged history as no history.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "game/CCorvaneDoc.h"
#include "persistence/SavedGames.h"
#include "platform/ProfileStore.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

namespace {

// A sound section: the Ace and Two of Hearts home, the King of Spades in workspace 5,
// 8C 10S 5S in column 8, two steps of which one is applied, game 77.
const char* const BASE_KEYS[][2] = {
    {"HOME0", "2 4097 4098 "},   {"MOVE5", "16397"},    {"PLAY8", "3 12296 16394 16389 "},
    {"UNDO_COUNT", "2"},         {"UNDO_INDEX", "1"},   {"UNDO_STEP0", "9 4 0 0 1"},
    {"UNDO_STEP1", "8 2 4 0 0"}, {"GAME_NUMBER", "77"},
};

// The defaults are what the sound section above restores to, so a case names only what its damage
// changes. A plain Expected{} says the damage must make no difference.
struct Expected {
    std::string home0 = "AH 2H";
    std::string workspace5 = "KS";
    std::string column8 = "8C 10S 5S";
    // Both steps are expected though only the first is applied: the list holds the redo tail as
    // well, and undoIndex tells where that tail starts.
    std::vector<UndoStep> history = {{9, 4, 0, 0, 1}, {8, 2, 4, 0, 0}};
    int32_t undoIndex = 1;
    int32_t gameNumber = 77;
};

struct Case {
    const char* name;
    const char* key;
    const char* value;  // nullptr: the key is left out
    Expected expected;
};

// Each call starts from a fresh Expected, so changes do not add up between cases. The parameter is
// a plain function pointer, so a lambda passed here cannot capture anything.
Expected With(void (*change)(Expected&)) {
    Expected e;
    change(e);
    return e;
}
const Expected EMPTY_HOME = With([](Expected& e) { e.home0.clear(); });
const Expected EMPTY_COLUMN = With([](Expected& e) { e.column8.clear(); });
const Expected EMPTY_WORKSPACE = With([](Expected& e) { e.workspace5.clear(); });
// The index goes back to 0 with the list, as it may not exceed the number of steps. The piles keep
// their defaults, because a damaged history must leave the table alone.
const Expected NO_HISTORY = With([](Expected& e) {
    e.history.clear();
    e.undoIndex = 0;
});

// 53 cards that would each be valid: only the count is wrong.
const std::string FIFTY_THREE_CARDS = [] {
    std::string text = "53";
    for (int i = 0; i < 53; ++i)
        text += " 12296";
    return text;
}();

// This table must stay below FIFTY_THREE_CARDS and the With constants, since these objects are
// initialised in order and the rows use them. Some oversized numbers would turn valid if cut down:
// 69633 is 65536 + 4097, whose low 16 bits are the Ace of Hearts, and 4294967373 is 2^32 + 77, the
// sound game number. With UNDO_STEP1 missing, index 1 still fits the one step left; with
// UNDO_STEP0 missing, no step stands before the gap and the history is dropped.
const Case CASES[] = {
    {"count larger than the cards after it", "HOME0", "3 4097 4098", EMPTY_HOME},
    {"count over 52", "PLAY8", FIFTY_THREE_CARDS.c_str(), EMPTY_COLUMN},
    {"huge count", "PLAY8", "65535 12296", EMPTY_COLUMN},
    {"negative count", "HOME0", "-1 4097", EMPTY_HOME},
    {"count beyond 32 bits", "HOME0", "99999999999 4097 4098", EMPTY_HOME},
    {"count not a number", "HOME0", "two 4097 4098", EMPTY_HOME},
    {"card not a number", "PLAY8", "3 12296 ten 16389", EMPTY_COLUMN},
    {"card 0", "HOME0", "2 4097 0", EMPTY_HOME},
    {"rank 14", "HOME0", "2 4097 4110", EMPTY_HOME},
    {"suit 5", "PLAY8", "1 20481", EMPTY_COLUMN},
    {"card beyond 16 bits", "PLAY8", "1 69633", EMPTY_COLUMN},
    {"card beyond 32 bits", "PLAY8", "1 4294971393", EMPTY_COLUMN},
    {"picture code", "PLAY8", "1 61441", EMPTY_COLUMN},
    {"more cards than the count", "HOME0", "2 4097 4098 4099", Expected{}},
    {"empty pile text", "HOME0", "", EMPTY_HOME},
    {"workspace not a card", "MOVE5", "99", EMPTY_WORKSPACE},
    {"workspace of two cards", "MOVE5", "16397 16396", EMPTY_WORKSPACE},
    {"workspace beyond 32 bits", "MOVE5", "99999999999", EMPTY_WORKSPACE},
    {"index above the count", "UNDO_INDEX", "3", NO_HISTORY},
    {"negative index", "UNDO_INDEX", "-1", NO_HISTORY},
    {"index not a number", "UNDO_INDEX", "one", NO_HISTORY},
    {"negative count of steps", "UNDO_COUNT", "-2", NO_HISTORY},
    {"count of steps beyond 32 bits", "UNDO_COUNT", "99999999999", NO_HISTORY},
    {"count of steps far beyond any game", "UNDO_COUNT", "2000000000", NO_HISTORY},
    {"count of steps not a number", "UNDO_COUNT", "x", NO_HISTORY},
    {"step with three numbers", "UNDO_STEP1", "8 2 4", NO_HISTORY},
    {"step not numbers", "UNDO_STEP1", "a b c d e", NO_HISTORY},
    {"step off the table", "UNDO_STEP1", "8 2 18 0 0", NO_HISTORY},
    {"step index beyond a deck", "UNDO_STEP1", "8 53 4 0 0", NO_HISTORY},
    {"step beyond 32 bits", "UNDO_STEP1", "8 2 4 0 4294967296", NO_HISTORY},
    {"auto flag 2", "UNDO_STEP1", "8 2 4 0 2", NO_HISTORY},
    {"step with six numbers", "UNDO_STEP1", "8 2 4 0 0 9", Expected{}},
    {"missing last step", "UNDO_STEP1", nullptr, With([](Expected& e) { e.history.pop_back(); })},
    {"missing first step", "UNDO_STEP0", nullptr, NO_HISTORY},
    {"count far beyond the steps present", "UNDO_COUNT", "100000", Expected{}},
    {"game number not a number", "GAME_NUMBER", "seventy",
     With([](Expected& e) { e.gameNumber = 0; })},
    {"game number beyond 32 bits", "GAME_NUMBER", "4294967373",
     With([](Expected& e) { e.gameNumber = 0; })},
};

// Each case damages one key but compares three piles, the history and the game number, so damage
// that spreads to a neighbour fails too.
TEST(MalformedSavedGameTest, EachDamageFallsBackWithoutLeavingThePiles) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        QByteArray section("[GAME1]\n");
        // The damaged key is skipped here and added at the end, so it does not stand twice in the
        // section and the result does not hang on which duplicate wins.
        for (const auto& [key, value] : BASE_KEYS)
            if (std::string(key) != c.key)
                section += QByteArray(key) + "=" + value + "\n";
        if (c.value != nullptr)
            section += QByteArray(c.key) + "=" + c.value + "\n";
        ProfileFile file;
        file.Write(section);
        platform::ProfileStore store(file.Path());

        FakeGameHost host;
        CCorvaneDoc doc(host);
        platform::WindowPlacement placement;
        persistence::RestoreGame(store, 1, doc, placement);

        EXPECT_EQ(table_notation::PileText(doc, 0), c.expected.home0);
        EXPECT_EQ(table_notation::PileText(doc, 5), c.expected.workspace5);
        EXPECT_EQ(table_notation::PileText(doc, 8), c.expected.column8);
        EXPECT_EQ(doc.UndoList(), c.expected.history);
        // The count must follow the steps read and not the claim: UNDO_COUNT=100000 with two steps
        // present gives 2.
        EXPECT_EQ(doc.UndoCount(), static_cast<int32_t>(c.expected.history.size()));
        EXPECT_EQ(doc.UndoIndex(), c.expected.undoIndex);
        EXPECT_EQ(doc.GameNumber(), c.expected.gameNumber);
        // Undo and redo over whatever came back stay inside the piles.
        doc.UndoUnit();
        // Two redos after one undo go past the restored position into the redo tail, or ask an
        // empty history for a step. Nothing is compared afterwards, so only a crash or a sanitizer
        // report can fail here.
        doc.RedoUnit();
        doc.RedoUnit();
    }
}

}  // namespace
