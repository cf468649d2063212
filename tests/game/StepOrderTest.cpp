// Every kind of step goes the one way the document promises: sound, record, each view told
// once while the cards still lie at the source, then carried out (the win test last).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/StepWatcher.h"
#include "support/TableNotation.h"

using table_notation::RestoreTable;

namespace {

// Moments that no case here expects all read "other", so a stray one still lands in the log and
// fails the comparison.
const char* MomentName(GameMoment moment) {
    switch (moment) {
        case GameMoment::PlayerMove:
            return "player's move";
        case GameMoment::Undo:
            return "undo";
        case GameMoment::Won:
            return "won";
        default:
            return "other";
    }
}

// 51 cards are home and only the King of Spades is left, on pile 12. Pile 3 holds twelve cards, so
// the king goes to its slot 12.
constexpr const char* ONE_KING_TO_GO =
    "0: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH;"
    "1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD;"
    "2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC;"
    "3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS; 12: KS";

// 5H onto 6H, after which auto-play takes 2H home onto AH.
constexpr const char* MOVE_THEN_AUTO = "0: AH; 8: 2H 5H; 9: 6H";
// Slots count from 0: 5H leaves slot 1 of pile 8, above 2H, and lands in slot 1 of pile 9, above
// 6H.
const UndoStep FIVE_ONTO_SIX(8, 1, 9, 1);

// One row of the test: the table to lay, an optional preparation, the step under test and the
// complete log it must produce.
struct StepCase {
    const char* name;
    const char* table;
    std::function<void(CCorvaneDoc&)> before;  // not watched
    std::function<void(CCorvaneDoc&)> step;
    std::vector<std::string> events;
};

TEST(StepOrderTest, EveryKindOfStepTellsEachViewOnceBeforeItIsCarriedOut) {
    // Leaves a history of two steps, the player's 5H and then the automatic 2H, which undo and
    // redo treat as one unit.
    const auto playAndAuto = [](CCorvaneDoc& doc) {
        doc.PlayMove(FIVE_ONTO_SIX);
        doc.AutoPlay();
    };
    // An update line gives the watcher's name, source pile and slot, target pile and slot, the
    // automatic flag, and a source figure that matches the source pile's card count before the
    // step. Undo runs the unit backwards, so 2H returns from pile 0 before 5H returns from pile 9.
    // Playing a move reports the history before the views are told, while undo, redo and start
    // over report it once at the end.
    const std::vector<StepCase> cases = {
        {"a player's move",
         "8: 5H; 9: 6H",
         {},
         [](CCorvaneDoc& doc) { doc.PlayMove(UndoStep(8, 0, 9, 1)); },
         {"history 1 of 1", "moment player's move", "update first 8 0 9 1 0 source 1",
          "update second 8 0 9 1 0 source 1"}},
        {"the winning move",
         ONE_KING_TO_GO,
         {},
         [](CCorvaneDoc& doc) { doc.PlayMove(UndoStep(12, 0, 3, 12)); },
         {"history 1 of 1", "moment player's move", "update first 12 0 3 12 0 source 1",
          "update second 12 0 3 12 0 source 1", "win", "moment won"}},
        {"auto-play",
         "0: AH; 7: AS; 8: 2H",
         {},
         [](CCorvaneDoc& doc) { doc.AutoPlay(); },
         {"sound 4 async", "history 1 of 1", "update first 7 0 1 0 1 source 1",
          "update second 7 0 1 0 1 source 1", "sound 4 async", "history 2 of 2",
          "update first 8 0 0 1 1 source 1", "update second 8 0 0 1 1 source 1"}},
        {"undo",
         MOVE_THEN_AUTO,
         playAndAuto,
         [](CCorvaneDoc& doc) { doc.UndoUnit(); },
         {"moment undo", "sound 1 async", "update first 0 1 8 0 0 source 2",
          "update second 0 1 8 0 0 source 2", "sound 1 async", "update first 9 1 8 1 0 source 2",
          "update second 9 1 8 1 0 source 2", "history 0 of 2"}},
        {"redo",
         MOVE_THEN_AUTO,
         [&](CCorvaneDoc& doc) {
             // Redo needs something to bring back, so the unit is played and undone first, leaving
             // the history at 0 of 2.
             playAndAuto(doc);
             doc.UndoUnit();
         },
         [](CCorvaneDoc& doc) { doc.RedoUnit(); },
         {"sound 2 async", "update first 8 1 9 1 0 source 2", "update second 8 1 9 1 0 source 2",
          "sound 2 async", "update first 8 0 0 1 1 source 1", "update second 8 0 0 1 1 source 1",
          "history 2 of 2"}},
        {"start over",
         MOVE_THEN_AUTO,
         playAndAuto,
         [](CCorvaneDoc& doc) { doc.StartOver(); },
         {"update first start over", "update second start over", "history 0 of 2"}},
    };
    for (const StepCase& c : cases) {
        FakeGameHost host;
        CCorvaneDoc doc(host);
        RestoreTable(doc, c.table);
        if (c.before)
            c.before(doc);
        // The watchers are built after the preparation, so they log only the step under test.
        const SourceWatcher first("first", doc, host.events);
        const SourceWatcher second("second", doc, host.events);
        // Auto-play in the preparation has already logged its sounds, which would otherwise stand
        // in front of the expected events.
        host.events.clear();
        // The history and moment callbacks are also set only now, which keeps the preparation's
        // own reports out of the log.
        host.onHistoryChanged = [&host](const CCorvaneDoc& d) {
            host.events.push_back("history " + std::to_string(d.UndoIndex()) + " of " +
                                  std::to_string(d.UndoCount()));
        };
        host.onMoment = [&host](const CCorvaneDoc&, GameMoment moment) {
            host.events.push_back(std::string("moment ") + MomentName(moment));
        };
        c.step(doc);
        // Comparing the whole list checks order and number together: a view told twice, or too
        // late, fails the row.
        EXPECT_EQ(host.events, c.events) << c.name;
    }
}

// What each kind of step leaves: the watchers saw the cards at the source, this shows they
// went.
TEST(StepOrderTest, EachStepIsCarriedOutAfterTheViewsAreTold) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    RestoreTable(doc, MOVE_THEN_AUTO);
    doc.PlayMove(FIVE_ONTO_SIX);
    EXPECT_EQ(table_notation::PileText(doc, 9), "6H 5H");
    doc.AutoPlay();
    EXPECT_EQ(table_notation::PileText(doc, 0), "AH 2H");
    doc.UndoUnit();
    EXPECT_EQ(table_notation::PileText(doc, 8), "2H 5H");
    // Redo repeats the whole unit: 5H goes to pile 9 and 2H goes home, so pile 8 ends up empty.
    doc.RedoUnit();
    EXPECT_EQ(table_notation::PileText(doc, 8), "");
    doc.StartOver();
    EXPECT_EQ(table_notation::PileText(doc, 8), "2H 5H");
    EXPECT_EQ(table_notation::PileText(doc, 9), "6H");
}

}  // namespace
