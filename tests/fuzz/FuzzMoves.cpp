// Arbitrary proposals to the move rules, on dealt and played tables. The input gives the
// deal number, a few moves picked from the allowed ones, and then raw proposals; every one
// the rules allow is carried out, and after each the table must still hold the 52 cards
// once each with nothing above any pile's count.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "game/CCorvaneDoc.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"
#include "tests/fuzz/TableCheck.h"

namespace {

constexpr int MAX_OPENING_MOVES = 30;
constexpr int MAX_PROPOSALS = 256;
// "You can only move 5 cards right now (see "How to Play")."
constexpr size_t LONGEST_SENTENCE = 56;

// Mostly values near the piles and their sizes, sometimes any 32-bit value.
int32_t Field(FuzzedDataProvider& input, bool wide, int32_t low, int32_t high) {
    return wide ? input.ConsumeIntegral<int32_t>() : input.ConsumeIntegralInRange(low, high);
}

UndoStep Proposal(FuzzedDataProvider& input) {
    const auto wide = input.ConsumeIntegral<uint8_t>();
    UndoStep step;
    step.m_fromPile = Field(input, wide & 1, -1, PILE_COUNT);
    step.m_fromIndex = Field(input, wide & 2, -1, 24);
    step.m_toPile = Field(input, wide & 4, -1, PILE_COUNT);
    step.m_toIndex = Field(input, wide & 8, -1, 24);
    step.m_auto = Field(input, wide & 16, 0, 1);
    return step;
}

void PlayOpening(CCorvaneDoc& doc, FakeGameHost& host, FuzzedDataProvider& input) {
    host.record.m_autoPlay = input.ConsumeBool() ? 1 : 0;
    if (host.AutoPlayOn())
        doc.AutoPlay();
    const int moves = input.ConsumeIntegralInRange(0, MAX_OPENING_MOVES);
    for (int i = 0; i < moves && input.remaining_bytes() > 0; ++i) {
        const std::vector<UndoStep> allowed = LegalMoves(doc);
        if (allowed.empty())
            break;
        const UndoStep& step = allowed[input.ConsumeIntegralInRange<size_t>(0, allowed.size() - 1)];
        doc.PlayMove(step);
        doc.AutoPlay();
    }
    ExpectFullDeck(doc);
}

void Propose(CCorvaneDoc& doc, const UndoStep& step) {
    const TableSnapshot before = Snapshot(doc);
    std::string message;
    const bool allowed = doc.IsValidMove(step, &message);
    FuzzExpect(allowed == doc.IsValidMove(step), doc, "the answer depends on the buffer");
    FuzzExpect(Snapshot(doc) == before, doc, "asking the rules changed the table");
    FuzzExpect(!allowed || message.empty(), doc, "an allowed move with a sentence");
    if (message.size() > LONGEST_SENTENCE)
        FuzzFail(doc, "sentence too long: " + message);
    if (!allowed)
        return;

    const UndoStep recorded = AsRecorded(doc, step);
    // The step as a drag records it: a workspace's index and the destination's count do
    // not change what is carried out.
    doc.PlayMove(recorded);
    ExpectFullDeck(doc);
    const TableSnapshot after = Snapshot(doc);
    doc.MakeMove(recorded.Reverse());
    FuzzExpect(Snapshot(doc) == before, doc, "the reverse did not restore the table");
    doc.MakeMove(recorded);
    FuzzExpect(Snapshot(doc) == after, doc, "the step again gave another table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    FakeGameHost host;
    host.record.m_sound = 0;
    host.record.m_autoPlay = 0;
    CCorvaneDoc doc(host);
    doc.Deal(input.ConsumeIntegral<int32_t>());
    ExpectFullDeck(doc);
    const TableSnapshot dealt = Snapshot(doc);

    PlayOpening(doc, host, input);
    for (int i = 0; i < MAX_PROPOSALS && input.remaining_bytes() > 0; ++i)
        Propose(doc, Proposal(input));

    ExpectFullDeck(doc, CHECKED_SLOTS);
    const TableSnapshot end = Snapshot(doc);
    UndoToStart(doc, [&] { ExpectFullDeck(doc); });
    FuzzExpect(Snapshot(doc) == dealt, doc, "undo to the start did not give the deal");
    RedoToEnd(doc, [&] { ExpectFullDeck(doc); });
    FuzzExpect(Snapshot(doc) == end, doc, "redo to the end did not give the last table");
    doc.StartOver();
    FuzzExpect(Snapshot(doc) == dealt, doc, "start over did not give the deal");
    FuzzExpect(host.record.m_gamesWon <= 1, doc, "a game won twice");
    return 0;
}
