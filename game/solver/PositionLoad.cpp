// A table loaded into the solver's position and written back, and what it holds.
#include "game/solver/Position.h"

#include <algorithm>

namespace solver {

// Turns a table's piles of card codes into arrays of card numbers, 13 in a row to a suit and 0 for
// no card, and back again. Load fills homes, then workspaces, then columns, checking each card on
// the way; a false return leaves the position partly filled. A home is kept as its top card alone,
// so ToTable rebuilds the cards below it and PileCountOf takes its count from the rank.
bool Position::Load(const Table& table) {
    *this = Position();
    std::array<bool, DECK + 1> seen{};
    const auto take = [&seen](CardCode code) {
        // The deck test comes first because the card's number indexes the array; a card met twice
        // is refused too.
        if (!IsDeckCard(code) || seen[CardNumber(code)])
            return false;
        seen[CardNumber(code)] = true;
        return true;
    };
    for (int h = 0; h < HOME_COUNT; ++h) {
        const std::vector<CardCode>& home = table.piles[FIRST_HOME + h];
        for (size_t i = 0; i < home.size(); ++i) {
            if (!take(home[i]) || RankOf(home[i]) != static_cast<int>(i) + 1 ||
                SuitOf(home[i]) != SuitOf(home[0]))
                return false;
        }
        m_home[h] = home.empty() ? 0 : CardNumber(home.back());
    }
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const std::vector<CardCode>& workspace = table.piles[FIRST_WORKSPACE + w];
        if (workspace.size() > 1 || (workspace.size() == 1 && !take(workspace[0])))
            return false;
        m_workspace[w] = workspace.empty() ? 0 : CardNumber(workspace[0]);
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const std::vector<CardCode>& column = table.piles[FIRST_COLUMN + c];
        if (column.size() > COLUMN_CAPACITY)
            return false;
        for (CardCode code : column) {
            if (!take(code))
                return false;
            m_column[c][m_length[c]++] = CardNumber(code);
        }
        int run = m_length[c] == 0 ? 0 : 1;
        // The rank test ends the run at a suit's edge: 13 and 14 are neighbours, but 14 is the
        // next suit's Ace.
        while (run < m_length[c] &&
               m_column[c][m_length[c] - run] + 1 == m_column[c][m_length[c] - run - 1] &&
               Rank(m_column[c][m_length[c] - run - 1]) != 1)
            ++run;
        // A column grows only by lengthening its top run, to 13 cards at most. With 7 cards and a
        // top run of 2, the 5 below plus 13 make 18, which must fit the storage.
        if (m_length[c] - run + 13 > COLUMN_CAPACITY)
            return false;
    }
    // Duplicates were refused above, so DECK marks mean a full deck.
    return std::count(seen.begin() + 1, seen.end(), true) == DECK;
}

Table Position::ToTable() const {
    Table table;
    for (int h = 0; h < HOME_COUNT; ++h) {
        for (int rank = 1; m_home[h] != 0 && rank <= Rank(m_home[h]); ++rank)
            table.piles[FIRST_HOME + h].push_back(MakeCard(SuitIndex(m_home[h]) + 1, rank));
    }
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        if (m_workspace[w] != 0)
            table.piles[FIRST_WORKSPACE + w].push_back(CodeOf(m_workspace[w]));
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int i = 0; i < m_length[c]; ++i)
            table.piles[FIRST_COLUMN + c].push_back(CodeOf(m_column[c][i]));
    }
    return table;
}

int Position::EmptyWorkspaces() const {
    return static_cast<int>(std::count(m_workspace.begin(), m_workspace.end(), Card{0}));
}

bool Position::IsWon() const {
    // A home with its King on top holds its whole suit, so columns and workspaces need no look.
    for (Card home : m_home) {
        if (home == 0 || Rank(home) != KING)
            return false;
    }
    return true;
}

int Position::PileCountOf(PileId pile) const {
    if (IsHome(pile))
        return m_home[pile - FIRST_HOME] == 0 ? 0 : Rank(m_home[pile - FIRST_HOME]);
    if (IsWorkspace(pile))
        return m_workspace[pile - FIRST_WORKSPACE] == 0 ? 0 : 1;
    return m_length[pile - FIRST_COLUMN];
}

Card Position::TopOf(PileId pile) const {
    if (IsHome(pile))
        return m_home[pile - FIRST_HOME];
    if (IsWorkspace(pile))
        return m_workspace[pile - FIRST_WORKSPACE];
    const int length = m_length[pile - FIRST_COLUMN];
    return length == 0 ? 0 : m_column[pile - FIRST_COLUMN][length - 1];
}

}  // namespace solver
