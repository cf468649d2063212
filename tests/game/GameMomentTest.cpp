// The moments a game tells its host of, for the log of games: each happens once, at the
// place the counters change, and automatic steps and redo tell nothing.
#include <gtest/gtest.h>

#include <vector>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

namespace {

// The test host with the moments it is told of, in order.
struct MomentLog {
    FakeGameHost host;
    std::vector<GameMoment> moments;
    MomentLog() {
        // The callback keeps the address of this log, so a MomentLog must stay where it was built:
        // a copy's host would still write into the first one's vector.
        host.onMoment = [this](const CCorvaneDoc&, GameMoment moment) {
            moments.push_back(moment);
        };
    }
};

// One step from a win: three homes are full and the fourth lacks its King, which stands alone in
// column 12. Moving slot 0 of pile 12 to slot 12 of home 3, its thirteenth place, completes the
// table.
constexpr const char* ONE_KING_TO_GO =
    "0: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH;"
    "1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD;"
    "2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC;"
    "3: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS; 12: KS";

TEST(GameMomentTest, PlayerMovesUndosAndTheWinOfOneGame) {
    MomentLog seen;
    FakeGameHost& host = seen.host;
    host.record.m_sound = 0;
    CCorvaneDoc doc(host);
    table_notation::RestoreTable(doc, ONE_KING_TO_GO);
    // The King goes to an empty column, not home, so this move does not win.
    const UndoStep playersMove(12, 0, 8, 0);
    doc.PlayMove(playersMove);
    doc.UndoUnit();
    doc.UndoUnit();  // nothing left to undo: no moment
    doc.RedoUnit();
    // Puts the King back in column 12, where the automatic step below expects it.
    doc.UndoUnit();
    UndoStep automatic(12, 0, 3, 12);
    // Marked automatic, the step is not told as a player's move, but the win it brings still is.
    automatic.m_auto = 1;
    doc.PlayMove(automatic);
    EXPECT_EQ(seen.moments, (std::vector<GameMoment>{GameMoment::PlayerMove, GameMoment::Undo,
                                                     GameMoment::Undo, GameMoment::Won}));
}

TEST(GameMomentTest, TheNewDocumentIsDealtTheRestoreIsNot) {
    MomentLog seen;
    FakeGameHost& host = seen.host;
    host.record.m_sound = 0;
    host.record.m_requestedGameNumber = 7;
    CCorvaneDoc dealt(host);
    ASSERT_TRUE(dealt.OnNewDocument());
    CCorvaneDoc restored(host);
    // These two calls rebuild a known game, and only OnNewDocument tells of a deal, so one moment
    // is expected from two documents.
    restored.RestoreGameNumber(7);
    restored.Deal(7);
    EXPECT_EQ(seen.moments, std::vector<GameMoment>{GameMoment::Dealt});
}

TEST(GameMomentTest, AGameGivenUpIsOneLossOfItsMomentAndAWonGameIsNone) {
    struct Case {
        const char* name;
        bool won;
        GameMoment moment;
        std::vector<GameMoment> moments;
    };
    const Case cases[] = {
        {"aborted", false, GameMoment::LostByAbort, {GameMoment::LostByAbort}},
        {"window closed", false, GameMoment::LostByClosing, {GameMoment::LostByClosing}},
        {"won, then closed", true, GameMoment::LostByAbort, {GameMoment::Won}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MomentLog seen;
        FakeGameHost& host = seen.host;
        host.record.m_sound = 0;
        CCorvaneDoc doc(host);
        table_notation::RestoreTable(doc, ONE_KING_TO_GO);
        if (c.won) {
            UndoStep last(12, 0, 3, 12);
            // Keeps PlayerMove out of the log, so the won case expects Won alone.
            last.m_auto = 1;
            doc.PlayMove(last);
        }
        // For a won game this adds neither a moment nor a loss, whichever moment is passed.
        doc.GiveUp(c.moment);
        EXPECT_EQ(seen.moments, c.moments);
        EXPECT_EQ(host.record.m_gamesLost, c.won ? 0 : 1);
    }
}

}  // namespace
