/*
 * Holds the cards of one game's table: reads them, and makes the small changes from which larger
 * ones are built. A home or column is a vector of slots with a separate count, while a workspace
 * is a single card whose 0 means empty. The readers accept any pile number, but the changing
 * helpers trust their caller to have checked the pile and, before Append, the room.
 */
#include "game/CCorvaneDoc.h"

#include <algorithm>

namespace {

constexpr size_t HOME_SLOTS = 13;
constexpr size_t COLUMN_SLOTS = 20;
constexpr size_t COLUMN_GROWTH = 3;

}  // namespace

CCorvaneDoc::CCorvaneDoc(GameHost& host) : m_host(host) {
    ResetTable();
    m_undoList.reserve(10);
}

void CCorvaneDoc::ResetTable() {
    // Assigning also cuts a lengthened pile back to its starting slots: a column grown to 23 has
    // 20 again.
    for (std::vector<CardCode>& home : m_home)
        home.assign(HOME_SLOTS, 0);
    for (std::vector<CardCode>& column : m_column)
        column.assign(COLUMN_SLOTS, 0);
    m_homeCount.fill(0);
    m_columnCount.fill(0);
    m_workspace.fill(0);
}

// --- reading the table ------------------------------------------------------------------

int CCorvaneDoc::PileCount(PileId pile) const {
    if (IsHome(pile))
        return m_homeCount[pile - FIRST_HOME];
    if (IsColumn(pile))
        return m_columnCount[pile - FIRST_COLUMN];
    if (IsWorkspace(pile))
        return m_workspace[pile - FIRST_WORKSPACE] != 0 ? 1 : 0;
    return 0;
}

CardCode CCorvaneDoc::CardAt(PileId pile, int index) const {
    if (IsWorkspace(pile))
        return index == 0 ? m_workspace[pile - FIRST_WORKSPACE] : 0;
    const std::vector<CardCode>* cards = nullptr;
    if (IsHome(pile))
        cards = &m_home[pile - FIRST_HOME];
    else if (IsColumn(pile))
        cards = &m_column[pile - FIRST_COLUMN];
    // The bound is the storage, not the count: index 12 of a column with 7 cards is legal and
    // reads the 0 kept there.
    if (cards == nullptr || index < 0 || static_cast<size_t>(index) >= cards->size())
        return 0;
    return (*cards)[index];
}

CardCode CCorvaneDoc::TopCard(PileId pile) const {
    if (IsWorkspace(pile))
        return m_workspace[pile - FIRST_WORKSPACE];
    const int count = PileCount(pile);
    return count > 0 ? CardAt(pile, count - 1) : 0;
}

// --- storage ----------------------------------------------------------------------------

std::vector<CardCode>* CCorvaneDoc::Storage(PileId pile) {
    if (IsHome(pile))
        return &m_home[pile - FIRST_HOME];
    if (IsColumn(pile))
        return &m_column[pile - FIRST_COLUMN];
    return nullptr;
}

uint16_t* CCorvaneDoc::Count(PileId pile) {
    if (IsHome(pile))
        return &m_homeCount[pile - FIRST_HOME];
    if (IsColumn(pile))
        return &m_columnCount[pile - FIRST_COLUMN];
    return nullptr;
}

bool CCorvaneDoc::HasRoom(PileId pile, int cards) const {
    // The sum is an int, so 65535 + 1 is refused as 65536 instead of wrapping to 0 in the 16-bit
    // count.
    return (IsHome(pile) || IsColumn(pile)) && PileCount(pile) + cards <= MAX_PILE_COUNT;
}

bool CCorvaneDoc::FillWorkspace(PileId pile, CardCode card) {
    CardCode& slot = m_workspace[pile - FIRST_WORKSPACE];
    if (slot != 0)
        return false;
    slot = card;
    return true;
}

// Stores the card at the pile's count, lengthening the storage when the count has reached
// its end. Callers have checked HasRoom.
void CCorvaneDoc::Append(PileId pile, CardCode card) {
    std::vector<CardCode>& cards = *Storage(pile);
    uint16_t& count = *Count(pile);
    if (count >= cards.size()) {
        // Homes grow one slot at a time, columns three; new slots hold 0.
        const size_t growth = IsHome(pile) ? 1 : COLUMN_GROWTH;
        // A full column of 20 slots grows to 23, a full home of 13 to 14.
        cards.resize(std::max<size_t>(count + 1, cards.size() + growth), 0);
    }
    cards[count] = card;
    ++count;
}

// Callers pass an index within the storage: one that held a card.
void CCorvaneDoc::Vacate(PileId pile, int index) {
    (*Storage(pile))[index] = 0;
    // No card slides down into the gap. With 5 cards, clearing index 3 alone would leave a card at
    // index 4 under a count of 4, so the cards above must go too.
    uint16_t& count = *Count(pile);
    if (count != 0)
        --count;
}

// Homes are judged by their counts alone, not by which cards they hold.
bool CCorvaneDoc::IsComplete() const {
    for (uint16_t count : m_columnCount) {
        if (count != 0)
            return false;
    }
    for (uint16_t count : m_homeCount) {
        if (count != 13)
            return false;
    }
    for (CardCode card : m_workspace) {
        if (card != 0)
            return false;
    }
    return true;
}
