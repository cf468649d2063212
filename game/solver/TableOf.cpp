// Tables from the game: a game's current table, and a deal by its number.
#include "game/CCorvaneDoc.h"
#include "game/QuietHost.h"
#include "game/solver/Solver.h"

namespace solver {

Table TableOf(const CCorvaneDoc& doc) {
    Table table;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        for (int i = 0; i < doc.PileCount(pile); ++i)
            table.piles[pile].push_back(IsWorkspace(pile) ? doc.TopCard(pile)
                                                          : doc.CardAt(pile, i));
    }
    return table;
}

Table DealtTable(int32_t gameNumber) {
    // Dealt directly: a requested number of 0 would ask for a random game.
    QuietHost host;
    CCorvaneDoc doc(host);
    doc.Deal(gameNumber);
    doc.AutoPlay();
    return TableOf(doc);
}

}  // namespace solver
