/*
 * Checks which cards a deal puts where and how a game gets its number. The tests give a fake host
 * to a document, deal either directly by number or through OnNewDocument, and read the piles back
 * as text, bottom card first. OnNewDocument takes the number requested in the host's record or,
 * when none was set there, draws one from a generator seeded with the host's clock, so the record
 * and the clock have to be set before the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "TableChecks.h"
#include "game/CCorvaneDoc.h"
#include "game/DealRandom.h"
#include "support/FakeGameHost.h"
#include "support/TableNotation.h"

using table_notation::PileText;

namespace {

TEST(DealRandomTest, FirstValuesOfSeedsOneAndZero) {
    DealRandom random;
    random.Seed(1);
    EXPECT_EQ(random.Next(), 41);
    EXPECT_EQ(random.Next(), 18467);
    EXPECT_EQ(random.Next(), 6334);
    // Seeding again after three draws must restart the sequence completely, with nothing left over
    // from seed 1.
    random.Seed(0);
    EXPECT_EQ(random.Next(), 38);
    EXPECT_EQ(random.Next(), 7719);
    EXPECT_EQ(random.Next(), 21238);
}

TEST(DealTest, GameOneWholeTable) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    doc.Deal(1);
    // Ten columns of five take 50 cards; the last two, 6D and 8S, lie in workspaces 5 and 6, with
    // 4 and 7 left empty.
    const std::array<const char*, COLUMN_COUNT> columns = {
        "8C 10S 5S 10D 5H", "9C QC KC QD 9S", "KS KD 7D 4D 6H", "3H 9H 9D 8D 2D",
        "2H 5D 3S AC 6C",   "QS JS 2C 4H 4S", "JC AD JD 7S AH", "7H 10C 7C 6S QH",
        "3C 8H 2S 3D JH",   "10H 5C 4C KH AS"};
    for (int i = 0; i < COLUMN_COUNT; ++i)
        EXPECT_EQ(PileText(doc, FIRST_COLUMN + i), columns[i]) << "column " << FIRST_COLUMN + i;
    EXPECT_EQ(PileText(doc, 4), "");
    EXPECT_EQ(PileText(doc, 5), "6D");
    EXPECT_EQ(PileText(doc, 6), "8S");
    EXPECT_EQ(PileText(doc, 7), "");
    for (PileId home = 0; home < HOME_COUNT; ++home)
        EXPECT_EQ(doc.PileCount(home), 0);
    EXPECT_EQ(doc.GetTitle(), "Game #1");
    EXPECT_EQ(doc.GameNumber(), 1);
    // The deal itself is not a recorded step, so a fresh game has nothing to undo.
    EXPECT_EQ(doc.UndoCount(), 0);
    EXPECT_FALSE(doc.IsWon());
}

TEST(DealTest, GameTwoEdges) {
    FakeGameHost host;
    CCorvaneDoc doc(host);
    doc.Deal(2);
    EXPECT_EQ(PileText(doc, 8), "4H JH QS 8H AC");
    EXPECT_EQ(PileText(doc, 17), "5S 2D 6D 8C 9H");
    EXPECT_EQ(PileText(doc, 5), "QH");
    EXPECT_EQ(PileText(doc, 6), "7D");
}

TEST(DealTest, TypedNumberAboveSignedRangeIsNegative) {
    FakeGameHost host;
    // 4294967291 is 2^32 - 5, so the same 32 bits read as a signed number are -5.
    host.record.m_requestedGameNumber = static_cast<int32_t>(4294967291u);
    CCorvaneDoc typed(host);
    ASSERT_TRUE(typed.OnNewDocument());
    EXPECT_EQ(typed.GetTitle(), "Game #-5");
    EXPECT_EQ(typed.GameNumber(), -5);

    // The same bits deal the same table, however the number was given.
    CCorvaneDoc direct(host);
    direct.Deal(-5);
    for (PileId pile = 0; pile < PILE_COUNT; ++pile)
        EXPECT_EQ(PileText(typed, pile), PileText(direct, pile));
}

TEST(DealTest, NewDocumentPlaysTheDealSoundFirstAndWaitsForIt) {
    FakeGameHost host;
    host.record.m_requestedGameNumber = 1;
    CCorvaneDoc doc(host);
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(host.sounds.size(), 1u);
    // The false means not asynchronous: the deal goes on when the sound has ended.
    EXPECT_EQ(host.sounds[0], (FakeGameHost::PlayedSound{SoundId::NewDeal, false}));
    EXPECT_EQ(doc.GetTitle(), "Game #1");

    FakeGameHost quiet;
    quiet.record.m_sound = 0;
    CCorvaneDoc silent(quiet);
    ASSERT_TRUE(silent.OnNewDocument());
    EXPECT_TRUE(quiet.sounds.empty());
}

TEST(DealTest, RandomGameDrawsItsNumberFromTheClock) {
    FakeGameHost host;
    host.currentTime = 0;  // seeded with 0 the first value is 38
    CCorvaneDoc first(host);
    first.OnNewDocument();
    EXPECT_EQ(first.GameNumber(), 38);

    host.currentTime = 1700000000;
    DealRandom random;
    random.Seed(1700000000);
    const int expected = random.Next();
    // The draw depends on the clock alone, so two documents opened at the same time get the same
    // number and the same table.
    CCorvaneDoc second(host);
    CCorvaneDoc sameSecond(host);
    second.OnNewDocument();
    sameSecond.OnNewDocument();
    EXPECT_EQ(second.GameNumber(), expected);
    EXPECT_EQ(sameSecond.GameNumber(), expected);
    for (PileId pile = 0; pile < PILE_COUNT; ++pile)
        EXPECT_EQ(PileText(second, pile), PileText(sameSecond, pile));
}

TEST(DealTest, EveryCardDealtOnce) {
    FakeGameHost host;
    // Zero and negative numbers are deals like the others.
    for (int32_t number : {0, 1, 617, 32767, -1}) {
        CCorvaneDoc doc(host);
        doc.Deal(number);
        EXPECT_EQ(table_checks::Problems(doc), "") << "game " << number;
        for (PileId pile = FIRST_COLUMN; pile < PILE_COUNT; ++pile)
            EXPECT_EQ(doc.PileCount(pile), 5);
    }
}

}  // namespace
