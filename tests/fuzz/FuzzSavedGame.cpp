// Restoring an arbitrary saved game, then playing it: undo to the start and redo to the end
// run the steps the file holds, every move the rules allow is tried and taken back, one is
// made, and the game saved again must restore as the same table, history and placement.
//
// The input is either the text of section "GAME1" (first byte even) or, first byte odd,
// key/value pairs built from the saved-game keys and numbers near their limits.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <QFile>

#include "game/CCorvaneDoc.h"
#include "persistence/SavedGames.h"
#include "platform/ProfileStore.h"
#include "platform/core/WindowPlacement.h"
#include "support/FakeGameHost.h"
#include "support/RandomPlay.h"
#include "tests/fuzz/FuzzWorkDir.h"
#include "tests/fuzz/TableCheck.h"

namespace {

// The reader's limits: a pile text holds a count of at most 52, a step's indices lie in
// 0..52; the restored storage is read this far above each count.
constexpr int MAX_SAVED_PILE = 52;
constexpr int FULL_HOME = 13;
constexpr int RESTORED_SLOTS = 256;
constexpr size_t MAX_TRIED_MOVES = 64;
constexpr int MAX_CHECKED_UNITS = 2000;

std::vector<std::string> SavedGameKeys() {
    std::vector<std::string> keys;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile)
        keys.push_back((IsHome(pile)        ? "HOME"
                        : IsWorkspace(pile) ? "MOVE"
                                            : "PLAY") +
                       std::to_string(pile));
    for (const char* key :
         {"UNDO_INDEX", "UNDO_COUNT", "GAME_NUMBER", "VIEW_STATE", "MINIMIZED_X", "MINIMIZED_Y",
          "MAXIMIZED_X", "MAXIMIZED_Y", "WIN_TOP", "WIN_LEFT", "WIN_BOTTOM", "WIN_RIGHT"})
        keys.emplace_back(key);
    for (int i = 0; i < 8; ++i)
        keys.push_back("UNDO_STEP" + std::to_string(i));
    return keys;
}

// A number a saved game holds or just misses: counts, pile ids, indices, flags, cards.
std::string Number(FuzzedDataProvider& input) {
    static const int64_t near[] = {
        0,  1,  2,   4,   5,  7,    8,    13,   17,   18,   20,    52,         53,           -1,
        -4, 10, 470, 630, 99, 4096, 4097, 4109, 4110, 8193, 16397, 2147483647, -2147483648LL};
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return std::to_string(
                near[input.ConsumeIntegralInRange<size_t>(0, std::size(near) - 1)]);
        case 1:
            return std::to_string(
                MakeCard(input.ConsumeIntegralInRange(1, 4), input.ConsumeIntegralInRange(1, 13)));
        case 2:
            return std::to_string(input.ConsumeIntegralInRange(0, 60));
        default:
            return std::to_string(input.ConsumeIntegral<int32_t>());
    }
}

std::string DecodePairs(FuzzedDataProvider& input) {
    static const std::vector<std::string> keys = SavedGameKeys();
    std::string text;
    while (input.remaining_bytes() > 0) {
        text += keys[input.ConsumeIntegralInRange<size_t>(0, keys.size() - 1)] + "=";
        const int numbers = input.ConsumeIntegralInRange(0, 8);
        for (int i = 0; i < numbers; ++i)
            text += Number(input) + " ";
        text += "\n";
    }
    return text;
}

// What a saved game keeps of a document.
struct SavedState {
    std::vector<std::vector<CardCode>> piles;
    std::vector<UndoStep> history;
    int32_t undoIndex = 0;
    int32_t gameNumber = 0;
    bool operator==(const SavedState&) const = default;
};

SavedState StateOf(const CCorvaneDoc& doc) {
    SavedState state{{}, doc.UndoList(), doc.UndoIndex(), doc.GameNumber()};
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        std::vector<CardCode>& cards = state.piles.emplace_back();
        for (int i = 0; i < doc.PileCount(pile); ++i)
            cards.push_back(doc.CardAt(pile, i));
    }
    return state;
}

// How often each card stands on the table: moves only move cards, whatever the steps hold.
std::map<CardCode, int> CardsOnTable(const CCorvaneDoc& doc) {
    std::map<CardCode, int> cards;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        for (int i = 0; i < doc.PileCount(pile); ++i)
            ++cards[doc.CardAt(pile, i)];
    }
    return cards;
}

// Whether the reader takes back everything the writer writes of this game: no pile beyond
// one deck and no step index beyond one. A restored table may hold a card many times, and
// moves may then pile up more than 52.
bool WithinReaderLimits(const CCorvaneDoc& doc) {
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        if (doc.PileCount(pile) > MAX_SAVED_PILE)
            return false;
    }
    for (const UndoStep& step : doc.UndoList()) {
        if (step.m_fromIndex > MAX_SAVED_PILE || step.m_toIndex > MAX_SAVED_PILE)
            return false;
    }
    return true;
}

// Every card home: the test the reader marks a restored game won by.
bool IsComplete(const CCorvaneDoc& doc) {
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        if (doc.PileCount(pile) != (IsHome(pile) ? FULL_HOME : 0))
            return false;
    }
    return true;
}

void ExpectSavedAndRestoredEqual(const CCorvaneDoc& doc,
                                 const platform::WindowPlacement& placement) {
    const QString path = FuzzWorkDir() + QStringLiteral("/saved.ini");
    QFile::remove(path);
    platform::ProfileStore store(path);
    platform::ProfileTransaction transaction(store);
    persistence::SaveGame(transaction, 1, doc, placement);
    FuzzExpect(transaction.Commit(), doc, "saving the game failed");

    FakeGameHost host;
    host.record.m_sound = 0;
    CCorvaneDoc restored(host);
    platform::WindowPlacement restoredPlacement;
    persistence::RestoreGame(store, 1, restored, restoredPlacement);
    FuzzExpect(StateOf(restored) == StateOf(doc), doc, "the saved game restores differently");
    FuzzExpect(restoredPlacement == placement, doc, "the placement restores differently");
    FuzzExpect(restored.IsWon() == IsComplete(doc), doc, "restored won or unwon wrongly");
}

// Tries each move the rules allow on this table: carried out and reversed, the table must
// be as before.
void TryEveryMove(CCorvaneDoc& doc) {
    const std::vector<UndoStep> moves = LegalMoves(doc);
    for (size_t i = 0; i < moves.size() && i < MAX_TRIED_MOVES; ++i) {
        const TableSnapshot before = Snapshot(doc);
        doc.MakeMove(moves[i]);
        doc.MakeMove(moves[i].Reverse());
        FuzzExpect(Snapshot(doc) == before, doc, "a move and its reverse changed the table");
    }
    if (!moves.empty()) {
        doc.PlayMove(moves.front());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    std::string section = "[GAME1]\n";
    if (data[0] % 2 == 0) {
        section.append(reinterpret_cast<const char*>(data) + 1, size - 1);
    } else {
        FuzzedDataProvider input(data + 1, size - 1);
        section += DecodePairs(input);
    }
    const QString path = FuzzWorkDir() + QStringLiteral("/Corvane.ini");
    WriteFuzzFile(path, reinterpret_cast<const uint8_t*>(section.data()), section.size());
    const platform::ProfileStore store(path);

    FakeGameHost host;
    host.record.m_sound = 0;
    CCorvaneDoc doc(host);
    platform::WindowPlacement placement;
    persistence::RestoreGame(store, 1, doc, placement);
    ExpectPilesWellFormed(doc, RESTORED_SLOTS);
    FuzzExpect(WithinReaderLimits(doc), doc, "the reader took a pile or step beyond its limits");
    FuzzExpect(doc.UndoIndex() >= 0 && doc.UndoIndex() <= doc.UndoCount(), doc,
               "the restored history index lies outside the history");
    ExpectSavedAndRestoredEqual(doc, placement);

    // Long restored histories (the reader takes up to 100000 steps) are checked at the ends
    // of each walk only, so one input stays well inside the time limit.
    const std::map<CardCode, int> cards = CardsOnTable(doc);
    const auto expectWhole = [&] {
        ExpectPilesWellFormed(doc);
        FuzzExpect(CardsOnTable(doc) == cards, doc, "a step lost or made a card");
    };
    int unitsChecked = 0;
    const auto check = [&] {
        if (++unitsChecked <= MAX_CHECKED_UNITS)
            expectWhole();
    };
    UndoToStart(doc, check);
    expectWhole();
    RedoToEnd(doc, check);
    expectWhole();
    TryEveryMove(doc);
    UndoToStart(doc, check);
    expectWhole();
    RedoToEnd(doc, check);
    expectWhole();
    if (WithinReaderLimits(doc))
        ExpectSavedAndRestoredEqual(doc, placement);
    return 0;
}
