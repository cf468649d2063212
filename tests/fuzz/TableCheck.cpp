/*
 * Reads a document through its pile counts, cards and history, and aborts the process with a dump
 * of the table at the first broken rule. The checks keep no state between calls, so a caller
 * compares two moments by holding two snapshots. The undo and redo walks share one loop that
 * judges progress by the history index alone and leaves the table itself to the caller's callback.
 */
#include "tests/fuzz/TableCheck.h"

#include <cstdio>
#include <cstdlib>

TableSnapshot Snapshot(const CCorvaneDoc& doc) {
    TableSnapshot table;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        table.counts[pile] = doc.PileCount(pile);
        // Slots above the count are read as well, so two tables with equal counts still differ
        // when a move leaves a card behind.
        for (int i = 0; i < CHECKED_SLOTS; ++i)
            table.cards[pile][i] = doc.CardAt(pile, i);
    }
    return table;
}

void FuzzFail(const CCorvaneDoc& doc, const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        std::fprintf(stderr, "  pile %2d count %3d:", pile, doc.PileCount(pile));
        for (int i = 0; i < CHECKED_SLOTS; ++i) {
            // An empty slot prints only below the count, where a card is due; above it only stray
            // cards show.
            if (doc.CardAt(pile, i) != 0 || i < doc.PileCount(pile))
                std::fprintf(stderr, " [%d]%04X", i, doc.CardAt(pile, i));
        }
        std::fprintf(stderr, "\n");
    }
    std::fprintf(stderr, "  history: index %d of %d\n", doc.UndoIndex(), doc.UndoCount());
    std::abort();
}

void FuzzExpect(bool ok, const CCorvaneDoc& doc, const char* what) {
    if (!ok)
        FuzzFail(doc, what);
}

void ExpectPilesWellFormed(const CCorvaneDoc& doc, int above) {
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        const int count = doc.PileCount(pile);
        if (count < 0)
            FuzzFail(doc, "negative count on pile " + std::to_string(pile));
        // A workspace has no pile to count, so its count must be 1 or 0 according to slot 0; a
        // count of 2 fails even with a card there.
        if (IsWorkspace(pile) && count != (doc.CardAt(pile, 0) != 0 ? 1 : 0))
            FuzzFail(doc,
                     "workspace count disagrees with its card on pile " + std::to_string(pile));
        for (int i = 0; i < count; ++i) {
            if (doc.CardAt(pile, i) == 0)
                FuzzFail(doc, "no card below the count on pile " + std::to_string(pile) + " slot " +
                                  std::to_string(i));
        }
        for (int i = count; i < count + above; ++i) {
            if (doc.CardAt(pile, i) != 0)
                FuzzFail(doc, "card above the count on pile " + std::to_string(pile) + " slot " +
                                  std::to_string(i));
        }
    }
}

void ExpectFullDeck(const CCorvaneDoc& doc, int above) {
    ExpectPilesWellFormed(doc, above);
    std::array<int, 5 * 16> seen{};
    int cards = 0;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        for (int i = 0; i < doc.PileCount(pile); ++i) {
            const CardCode card = doc.CardAt(pile, i);
            const auto where = [&] {
                return " on pile " + std::to_string(pile) + " slot " + std::to_string(i);
            };
            // This test must come before the tally below, because it keeps the suit and rank
            // within the array that they index.
            if (SuitOf(card) < HEARTS || SuitOf(card) > SPADES || RankOf(card) < ACE ||
                RankOf(card) > KING)
                FuzzFail(doc, "not a card" + where());
            // Sixteen slots per suit keep the ranks apart: suit 2, rank 5 counts in slot 37, and a
            // second such card raises it to 2 and fails.
            if (++seen[SuitOf(card) * 16 + RankOf(card)] != 1)
                FuzzFail(doc, "card twice" + where());
            ++cards;
        }
    }
    // With no card twice and no invalid one, a total of 52 means the whole deck is present.
    if (cards != 52)
        FuzzFail(doc, std::to_string(cards) + " cards on the table");
}

UndoStep AsRecorded(const CCorvaneDoc& doc, const UndoStep& step) {
    UndoStep recorded = step;
    if (IsWorkspace(step.m_fromPile))
        recorded.m_fromIndex = 0;
    // The landing index is the target's count before the move, so call this before the step is
    // made: onto a column of 5 cards it gives 5.
    recorded.m_toIndex = IsWorkspace(step.m_toPile) ? 0 : doc.PileCount(step.m_toPile);
    return recorded;
}

namespace {

void Walk(CCorvaneDoc& doc, bool undo, const std::function<void()>& after) {
    // Every unit takes at least one step, so there are at most as many units as steps.
    for (int units = 0; undo ? doc.CanUndo() : doc.CanRedo(); ++units) {
        FuzzExpect(units <= doc.UndoCount(), doc, undo ? "undo never ends" : "redo never ends");
        const int32_t before = doc.UndoIndex();
        if (undo)
            doc.UndoUnit();
        else
            doc.RedoUnit();
        // The index must move strictly in the walk's direction; a unit that leaves it in place
        // would otherwise repeat until the unit limit.
        FuzzExpect(undo ? doc.UndoIndex() < before : doc.UndoIndex() > before, doc,
                   undo ? "undo made no progress" : "redo made no progress");
        FuzzExpect(doc.UndoIndex() >= 0 && doc.UndoIndex() <= doc.UndoCount(), doc,
                   "history index outside the history");
        after();
    }
}

}  // namespace

void UndoToStart(CCorvaneDoc& doc, const std::function<void()>& after) {
    Walk(doc, true, after);
}

void RedoToEnd(CCorvaneDoc& doc, const std::function<void()>& after) {
    Walk(doc, false, after);
}
