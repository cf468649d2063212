#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/CCorvaneDoc.h"

// What the fuzz targets check on a table after every change, and the pieces they share.

// The slots a check reads of each pile in play: more than any pile's storage grows to from
// a deal (20 slots to start, a column never counts more than 17).
constexpr int CHECKED_SLOTS = 32;

// Every pile's count and its first CHECKED_SLOTS slots, as the document reports them.
struct TableSnapshot {
    std::array<int, PILE_COUNT> counts{};
    std::array<std::array<CardCode, CHECKED_SLOTS>, PILE_COUNT> cards{};
    bool operator==(const TableSnapshot&) const = default;
};
TableSnapshot Snapshot(const CCorvaneDoc& doc);

// Reports a broken expectation with the table and aborts, so libFuzzer keeps the input.
[[noreturn]] void FuzzFail(const CCorvaneDoc& doc, const std::string& what);
void FuzzExpect(bool ok, const CCorvaneDoc& doc, const char* what);

// A card left above a count by a faulty move lies just above it: a move takes at most
// five cards. Reading every slot after every step would cost most of the time.
constexpr int NEAR_SLOTS = 6;

// Every counted slot holds a card, the `above` slots from each pile's count up read 0, and
// a workspace counts 1 exactly when it holds a card. Holds for any table, restored ones and
// those reached from them by any steps included: the reader takes only cards, and a move
// only moves them.
void ExpectPilesWellFormed(const CCorvaneDoc& doc, int above = NEAR_SLOTS);
// Additionally: the 52 cards stand once each. Holds for every dealt table and every table
// reached from it by allowed moves.
void ExpectFullDeck(const CCorvaneDoc& doc, int above = NEAR_SLOTS);

// A proposal as the drop would record it: the indices callers put in a step.
UndoStep AsRecorded(const CCorvaneDoc& doc, const UndoStep& step);

// Undo unit by unit down to index 0, or redo unit by unit up to the count. Each unit must
// make progress, so the walk ends within the history's length; `after` runs after each unit.
void UndoToStart(CCorvaneDoc& doc, const std::function<void()>& after);
void RedoToEnd(CCorvaneDoc& doc, const std::function<void()>& after);
