#include "view/PileNames.h"

#include "game/CCorvaneDoc.h"
#include "game/CardName.h"

namespace {

std::string Cards(int count) {
    return std::to_string(count) + (count == 1 ? " card" : " cards");
}

}  // namespace

std::string PileLabel(PileId pile) {
    if (IsHome(pile))
        return "Home " + std::to_string(pile - FIRST_HOME + 1);
    if (IsWorkspace(pile))
        return "Workspace " + std::to_string(pile - FIRST_WORKSPACE + 1);
    if (IsColumn(pile))
        return "Column " + std::to_string(pile - FIRST_COLUMN + 1);
    return {};
}

std::string PileDescription(const CCorvaneDoc& doc, PileId pile) {
    const int count = doc.PileCount(pile);
    std::string text = PileLabel(pile);
    if (count == 0)
        return text + ", empty";
    if (IsWorkspace(pile))
        return text + ", " + CardName(doc.TopCard(pile));
    text += ", " + Cards(count) + ", top: " + CardName(doc.TopCard(pile));
    const int run = doc.LongestMovableRun(pile);
    if (run > 1)
        text += ", movable run of " + std::to_string(run);
    return text;
}

std::string MoveDescription(CardCode lowest, int cards, PileId to) {
    if (cards > 1)
        return Cards(cards) + " from " + CardName(lowest) + " to " + PileLabel(to);
    return CardName(lowest) + " to " + PileLabel(to);
}
