// The rules of moving on the solver's position, kept step for step with IsValidMove,
// MakeMove and the game's auto-play.
#include "game/solver/Position.h"

#include <algorithm>
#include <cstring>

namespace solver {

bool Position::Load(const Table& table) {
    *this = Position();
    std::array<bool, DECK + 1> seen{};
    // Refuses a code that is no deck card or that was met before; together with the final count of
    // 52 this proves that each card lies on the table exactly once.
    const auto take = [&seen](CardCode code) {
        if (!IsDeckCard(code) || seen[CardNumber(code)])
            return false;
        seen[CardNumber(code)] = true;
        return true;
    };
    for (int h = 0; h < HOME_COUNT; ++h) {
        const std::vector<CardCode>& home = table.piles[FIRST_HOME + h];
        for (size_t i = 0; i < home.size(); ++i) {
            // The card at index i must have rank i + 1 and the suit of the first, which is why the
            // top card alone can stand for the whole home from here on.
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
        // Counts the top run, the cards at the end that descend by one within a suit: a column
        // ending 30, 8, 7, 6 has a run of 3. An empty column has 0.
        int run = m_length[c] == 0 ? 0 : 1;
        while (run < m_length[c] &&
               m_column[c][m_length[c] - run] + 1 == m_column[c][m_length[c] - run - 1] &&
               Rank(m_column[c][m_length[c] - run - 1]) != 1)
            ++run;
        // Cards below the run stay put while it grows to at most 13, King to Ace. Nine cards with
        // a run of 2 can reach 7 + 13 = 20 and fit; ten with the same run could reach 21 and are
        // refused.
        if (m_length[c] - run + 13 > COLUMN_CAPACITY)
            return false;
    }
    return std::count(seen.begin() + 1, seen.end(), true) == DECK;
}

// Homes are rebuilt from their top cards: top 16, the third card of the second suit, gives that
// suit's ranks 1 to 3. MakeCard counts suits from 1, SuitIndex from 0.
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

// Judges the destination alone. Whether the n cards form a run and whether enough workspaces are
// empty to carry them is the caller's part, which LegalMoves settles before it offers a move.
bool Position::Takes(PileId pile, Card card, int n) const {
    const Card top = TopOf(pile);
    if (IsColumn(pile)) {
        if (top == 0)
            return Rank(card) == KING;
        // Card numbers run on from suit to suit, so 13, a King, is one below 14, the next suit's
        // Ace. The rank test refuses that pair; an Ace takes no card at all.
        return top == card + 1 && Rank(top) != 1;
    }
    if (n != 1)
        return false;
    if (IsHome(pile))
        return top == 0 ? Rank(card) == ACE : card == top + 1 && Rank(card) != 1;
    return top == 0;
}

void Position::LegalMoves(std::vector<Move>& out) const {
    out.clear();
    const int free = EmptyWorkspaces();
    const auto offer = [&](PileId from, int index, Card card, int n) {
        for (PileId to = 0; to < PILE_COUNT; ++to) {
            if (to != from && Takes(to, card, n))
                out.push_back({static_cast<int8_t>(from), static_cast<int8_t>(index),
                               static_cast<int8_t>(to)});
        }
    };
    for (int h = 0; h < HOME_COUNT; ++h) {
        if (m_home[h] != 0)
            offer(FIRST_HOME + h, Rank(m_home[h]) - 1, m_home[h], 1);
    }
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        if (m_workspace[w] != 0)
            offer(FIRST_WORKSPACE + w, 0, m_workspace[w], 1);
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const auto& column = m_column[c];
        // Down from the top while the cards form one suit descending by one, within the
        // capacity: every such start is a run that may move.
        for (int i = m_length[c] - 1; i >= 0; --i) {
            const int n = m_length[c] - i;
            if (n - 1 > free)
                break;
            if (i + 1 < m_length[c] && column[i + 1] + 1 != column[i])
                break;
            if (i + 1 < m_length[c] && Rank(column[i]) == 1)
                break;
            offer(FIRST_COLUMN + c, i, column[i], n);
        }
    }
}

void Position::SearchMoves(std::vector<Move>& out) const {
    out.clear();
    // Where each card lies on top of a column, by card: the only column a card can go onto.
    std::array<int8_t, DECK + 2> topColumn;
    topColumn.fill(-1);
    int emptyColumn = -1;
    for (int c = COLUMN_COUNT - 1; c >= 0; --c) {
        if (m_length[c] == 0)
            emptyColumn = FIRST_COLUMN + c;
        else
            topColumn[m_column[c][m_length[c] - 1]] = static_cast<int8_t>(FIRST_COLUMN + c);
    }
    int emptyWorkspace = -1;
    for (int w = WORKSPACE_COUNT - 1; w >= 0; --w) {
        if (m_workspace[w] == 0)
            emptyWorkspace = FIRST_WORKSPACE + w;
    }
    const int free = EmptyWorkspaces();
    // The column the card goes onto, the empty column for a King, or none.
    const auto target = [&](Card card) -> int {
        // Kings are dealt with first because card + 1 would be the next suit's Ace: for the King
        // 13 the table would be asked for card 14.
        if (Rank(card) == KING)
            return emptyColumn;
        return topColumn[card + 1];
    };
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const Card card = m_workspace[w];
        if (card == 0)
            continue;
        const int to = target(card);
        if (to >= 0)
            out.push_back({static_cast<int8_t>(FIRST_WORKSPACE + w), 0, static_cast<int8_t>(to)});
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        const auto& column = m_column[c];
        const int length = m_length[c];
        const auto from = static_cast<int8_t>(FIRST_COLUMN + c);
        int i = length - 1;
        for (; i >= 0; --i) {
            if (i + 1 < length && (column[i + 1] + 1 != column[i] || Rank(column[i]) == 1))
                break;
            // Goes on rather than stopping: a run too long to move is still followed to its lowest
            // card, since i + 1 must be the start of the whole top run when the loop ends.
            if (length - i - 1 > free)
                continue;
            const int to = target(column[i]);
            // A King already at the bottom gains nothing from an empty column.
            if (to >= 0 && !(i == 0 && to == emptyColumn))
                out.push_back({from, static_cast<int8_t>(i), static_cast<int8_t>(to)});
        }
        // The whole top run into the workspaces, one card each.
        if (length != 0 && length - (i + 1) <= free)
            out.push_back({from, static_cast<int8_t>(i + 1), static_cast<int8_t>(emptyWorkspace),
                           Move::SPREAD});
    }
    if (emptyColumn < 0)
        AddSwaps(out, free);
}

void Position::AddSwaps(std::vector<Move>& out, int free) const {
    // The top run of each column and whether it is the whole column, by column.
    std::array<int, COLUMN_COUNT> runStart;
    // An empty column gets -1, and a run that is its whole column 0; both fail the i > 0 test
    // below, so neither yields a King run to swap in.
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        int i = m_length[c] - 1;
        while (i > 0 && m_column[c][i] + 1 == m_column[c][i - 1] && Rank(m_column[c][i - 1]) != 1)
            --i;
        runStart[c] = i;
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        // A column that is one King's run, which the workspaces can hold.
        if (m_length[c] == 0 || runStart[c] != 0 || Rank(m_column[c][0]) != KING ||
            m_length[c] > free)
            continue;
        // Workspaces still empty after the King's run has been spread. With 4 free and a run of 2,
        // 2 are left, enough to move a King run of up to 3 cards into the emptied column.
        const int left = free - m_length[c];
        const auto to = static_cast<int8_t>(FIRST_COLUMN + c);
        for (int w = 0; w < WORKSPACE_COUNT; ++w) {
            if (m_workspace[w] != 0 && Rank(m_workspace[w]) == KING)
                out.push_back({static_cast<int8_t>(FIRST_WORKSPACE + w), 0, to, Move::SWAP});
        }
        for (int x = 0; x < COLUMN_COUNT; ++x) {
            // A King run over other cards, within what the workspaces leave.
            const int start = runStart[x];
            for (int i = start; x != c && i > 0 && i < m_length[x]; ++i) {
                if (Rank(m_column[x][i]) == KING && m_length[x] - i - 1 <= left)
                    out.push_back({static_cast<int8_t>(FIRST_COLUMN + x), static_cast<int8_t>(i),
                                   to, Move::SWAP});
            }
        }
    }
}

// Carries the move out without checking it, so it must have been made for this very position:
// indexes and counts are used as they come.
void Position::Apply(const Move& move) {
    const PileId from = move.from;
    const PileId to = move.to;
    if (move.kind == Move::SPREAD) {
        auto& source = m_column[from - FIRST_COLUMN];
        uint8_t& length = m_length[from - FIRST_COLUMN];
        for (int w = 0; w < WORKSPACE_COUNT && length > move.index; ++w) {
            // Taking source[--length] fills the empty workspaces in ascending order with the top
            // card first, and the column shrinks along with it. Without enough empty workspaces
            // the rest would stay in the column.
            if (m_workspace[w] == 0)
                m_workspace[w] = source[--length];
        }
        return;
    }
    if (move.kind == Move::SWAP) {
        // The spread has to come first: it empties the column for the King. A King that waits in a
        // workspace still holds it then, so no spread card can land on it.
        Apply({static_cast<int8_t>(to), 0, 0, Move::SPREAD});
        Apply({move.from, move.index, move.to});
        return;
    }
    if (IsColumn(from) && IsColumn(to)) {
        auto& source = m_column[from - FIRST_COLUMN];
        auto& target = m_column[to - FIRST_COLUMN];
        uint8_t& sourceLength = m_length[from - FIRST_COLUMN];
        uint8_t& targetLength = m_length[to - FIRST_COLUMN];
        for (int i = move.index; i < sourceLength; ++i)
            target[targetLength++] = source[i];
        sourceLength = static_cast<uint8_t>(move.index);
        return;
    }
    // LegalMoves can offer an Ace on a home to an empty home; such a move leaves the position as
    // it is.
    if (IsHome(from) && IsHome(to))
        return;
    Card card = 0;
    if (IsHome(from)) {
        card = m_home[from - FIRST_HOME];
        // The card below the home's top is one lower, but below an Ace there is none: 14 - 1 would
        // be the King of the suit before.
        m_home[from - FIRST_HOME] = Rank(card) == ACE ? 0 : card - 1;
    } else if (IsWorkspace(from)) {
        card = m_workspace[from - FIRST_WORKSPACE];
        m_workspace[from - FIRST_WORKSPACE] = 0;
    } else {
        // Only one card can leave for a home or a workspace, so the top card is taken and the
        // move's index is not read.
        card = m_column[from - FIRST_COLUMN][--m_length[from - FIRST_COLUMN]];
    }
    if (IsHome(to))
        m_home[to - FIRST_HOME] = card;
    else if (IsWorkspace(to))
        m_workspace[to - FIRST_WORKSPACE] = card;
    else
        m_column[to - FIRST_COLUMN][m_length[to - FIRST_COLUMN]++] = card;
}

UndoStep Position::StepOf(const Move& move) const {
    return {move.from, IsWorkspace(move.from) ? 0 : move.index, move.to,
            IsWorkspace(move.to) ? 0 : PileCountOf(move.to), 0};
}

Card Position::MovingCard(const Move& move) const {
    if (IsWorkspace(move.from))
        return m_workspace[move.from - FIRST_WORKSPACE];
    return m_column[move.from - FIRST_COLUMN][move.index];
}

// A swap is named by the King at the bottom of its target column, because the top card there may
// be any card of the run. MoveOf compares with the same card for each kind.
Card Position::OntoCard(const Move& move) const {
    if (move.kind == Move::SWAP)
        return m_column[move.to - FIRST_COLUMN][0];
    if (move.kind == Move::SPREAD)
        return 0;
    return TopOf(move.to);
}

// Looks for both cards over the whole table, since equal keys may have columns and workspaces in
// another order. Each card lies in one place, so at most one source matches; moving must be a real
// card, as 0 would match an empty workspace.
Move Position::MoveOf(Card moving, Card onto, Move::Kind kind) const {
    Move move{-1, 0, -1, kind};
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        if (m_workspace[w] == moving)
            move.from = static_cast<int8_t>(FIRST_WORKSPACE + w);
    }
    int emptyColumn = -1;
    for (int c = COLUMN_COUNT - 1; c >= 0; --c) {
        const int length = m_length[c];
        if (length == 0)
            emptyColumn = c;
        for (int i = 0; i < length; ++i) {
            if (m_column[c][i] == moving) {
                move.from = static_cast<int8_t>(FIRST_COLUMN + c);
                move.index = static_cast<int8_t>(i);
            }
        }
        const Card mark = kind == Move::SWAP ? m_column[c][0] : TopOf(FIRST_COLUMN + c);
        if (onto != 0 && length != 0 && mark == onto)
            move.to = static_cast<int8_t>(FIRST_COLUMN + c);
    }
    if (kind == Move::SPREAD) {
        move.to = FIRST_WORKSPACE;
        while (move.to < FIRST_COLUMN && m_workspace[move.to - FIRST_WORKSPACE] != 0)
            ++move.to;
        if (move.to == FIRST_COLUMN)
            move.to = -1;
    } else if (onto == 0 && emptyColumn >= 0) {
        move.to = static_cast<int8_t>(FIRST_COLUMN + emptyColumn);
    }
    if (move.to < 0)
        move.from = -1;
    return move;
}

Move Position::AutoPlay() {
    Move first{-1, 0, 0};
    // The home of each suit, and the card each suit needs next.
    std::array<int, 4> homeOf = {-1, -1, -1, -1};
    std::array<Card, 4> needed;
    for (int suit = 0; suit < 4; ++suit)
        needed[suit] = static_cast<Card>(13 * suit + 1);
    for (int h = 0; h < HOME_COUNT; ++h) {
        if (m_home[h] != 0) {
            homeOf[SuitIndex(m_home[h])] = h;
            needed[SuitIndex(m_home[h])] = static_cast<Card>(m_home[h] + 1);
        }
    }
    // As the game's pass: each source to the first home that takes its card.
    const auto send = [&](PileId from, int index, Card card) {
        const int suit = SuitIndex(card);
        if (card != needed[suit])
            return false;
        int h = homeOf[suit];
        // A suit without a home takes the first empty one. There is one, as each home holds a
        // single suit and this suit has none.
        if (h < 0) {
            h = 0;
            while (m_home[h] != 0)
                ++h;
            homeOf[suit] = h;
        }
        m_home[h] = card;
        // After the King the suit waits for 0, which no card equals, so nothing more of it is
        // sent.
        needed[suit] = Rank(card) == KING ? 0 : static_cast<Card>(card + 1);
        if (IsWorkspace(from))
            m_workspace[from - FIRST_WORKSPACE] = 0;
        else
            --m_length[from - FIRST_COLUMN];
        if (first.from < 0)
            first = {static_cast<int8_t>(from), static_cast<int8_t>(index),
                     static_cast<int8_t>(FIRST_HOME + h)};
        return true;
    };
    bool moved = true;
    while (moved) {
        moved = false;
        for (int w = 0; w < WORKSPACE_COUNT; ++w) {
            // send stands before || moved so that it runs even after an earlier success in the
            // pass; the other way round, the rest of the pass would be skipped.
            if (m_workspace[w] != 0)
                moved = send(FIRST_WORKSPACE + w, 0, m_workspace[w]) || moved;
        }
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            if (m_length[c] != 0)
                moved =
                    send(FIRST_COLUMN + c, m_length[c] - 1, m_column[c][m_length[c] - 1]) || moved;
        }
    }
    return first;
}

// Names one step without making it, in the order Normalize uses after auto-play: cards onto their
// successors before Kings into empty columns. The homes are not looked at, so auto-play has to be
// done first.
Move Position::NormalizingMove() const {
    int emptyColumn = -1;
    for (int c = COLUMN_COUNT - 1; c >= 0; --c) {
        if (m_length[c] == 0)
            emptyColumn = c;
    }
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const Card card = m_workspace[w];
        if (card == 0 || Rank(card) == KING)
            continue;
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            if (m_length[c] != 0 && m_column[c][m_length[c] - 1] == card + 1)
                return {static_cast<int8_t>(FIRST_WORKSPACE + w), 0,
                        static_cast<int8_t>(FIRST_COLUMN + c)};
        }
    }
    const int king = LowestKingInWorkspace();
    if (king >= 0 && emptyColumn >= 0)
        return {static_cast<int8_t>(FIRST_WORKSPACE + king), 0,
                static_cast<int8_t>(FIRST_COLUMN + emptyColumn)};
    return {-1, 0, 0};
}

// Compares card numbers, so the suit decides: of the Kings 39 and 13, 13 is chosen whichever
// workspace holds it.
int Position::LowestKingInWorkspace() const {
    int lowest = -1;
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        const Card card = m_workspace[w];
        if (card != 0 && Rank(card) == KING && (lowest < 0 || card < m_workspace[lowest]))
            lowest = w;
    }
    return lowest;
}

void Position::Normalize() {
    // Auto-play in any order homes the same cards; only the game's own line needs its order.
    std::array<int8_t, 4> homeOf = {-1, -1, -1, -1};
    uint64_t needed = 0;  // by card: the next card of each suit that goes home
    for (int suit = 0; suit < 4; ++suit)
        needed |= uint64_t{1} << (13 * suit + 1);
    for (int h = 0; h < HOME_COUNT; ++h) {
        const Card top = m_home[h];
        if (top != 0) {
            homeOf[SuitIndex(top)] = static_cast<int8_t>(h);
            // The Ace's bit stands for a suit with nothing home, so it gives way to the card after
            // the top: top 16 clears bit 14 and sets bit 17. A King only clears.
            needed &= ~(uint64_t{1} << (13 * SuitIndex(top) + 1));
            if (Rank(top) != KING)
                needed |= uint64_t{1} << (top + 1);
        }
    }
    // Updates the homes and the needed cards only; the caller takes the card off its workspace or
    // column.
    const auto home = [&](Card card) {
        const int suit = SuitIndex(card);
        if (homeOf[suit] < 0) {
            int8_t h = 0;
            while (m_home[h] != 0)
                ++h;
            homeOf[suit] = h;
        }
        m_home[homeOf[suit]] = card;
        needed &= ~(uint64_t{1} << card);
        if (Rank(card) != KING)
            needed |= uint64_t{1} << (card + 1);
    };
    constexpr uint64_t KINGS =
        uint64_t{1} << 13 | uint64_t{1} << 26 | uint64_t{1} << 39 | uint64_t{1} << 52;
    // Each round does the first of three steps that applies and then starts over with fresh masks:
    // homes first, then cards onto columns, then one King. Every repeated round sends a card home
    // or empties a workspace, so the loop ends.
    for (;;) {
        uint64_t tops = 0;
        bool emptyColumn = false;
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            if (m_length[c] != 0)
                tops |= uint64_t{1} << m_column[c][m_length[c] - 1];
            else
                emptyColumn = true;
        }
        uint64_t held = 0;  // by card: the workspaces' cards
        for (Card card : m_workspace)
            held |= uint64_t{1} << card;
        // Empty workspaces set bit 0. It is cleared so that the shift by one below cannot turn it
        // into card 1.
        held &= ~uint64_t{1};
        if (((tops | held) & needed) != 0) {
            for (Card& card : m_workspace) {
                if (card != 0 && (needed >> card & 1) != 0) {
                    home(card);
                    card = 0;
                }
            }
            for (int c = 0; c < COLUMN_COUNT; ++c) {
                while (m_length[c] != 0 && (needed >> m_column[c][m_length[c] - 1] & 1) != 0) {
                    home(m_column[c][m_length[c] - 1]);
                    --m_length[c];
                }
            }
            continue;
        }
        // A workspace card onto its successor on top of a column.
        if ((((held & ~KINGS) << 1) & tops) != 0) {
            for (Card& card : m_workspace) {
                // tops is from the start of the round: with 5 and 4 held and 6 on top of a column,
                // 5 goes now and 4, as bit 5 is not set yet, in a later round.
                if (card == 0 || Rank(card) == KING || (tops >> (card + 1) & 1) == 0)
                    continue;
                int c = 0;
                while (m_length[c] == 0 || m_column[c][m_length[c] - 1] != card + 1)
                    ++c;
                m_column[c][m_length[c]++] = card;
                card = 0;
            }
            continue;
        }
        // A King from a workspace into an empty column, the lowest card first, so that every
        // order of play gives the same position.
        if (emptyColumn && (held & KINGS) != 0) {
            // One King a round, as it may fill the last empty column; the next round sees the new
            // top, onto which a held Queen of its suit can go.
            const int w = LowestKingInWorkspace();
            int c = 0;
            while (m_length[c] != 0)
                ++c;
            m_column[c][m_length[c]++] = m_workspace[w];
            m_workspace[w] = 0;
            continue;
        }
        return;
    }
}

// Example: workspaces 7, 0, 20, 0 and columns 30 5 and 12 give 20 7 0 0, then 12 0, then 30 5 0,
// with length 9. Bottom cards are distinct, so the order of the columns is settled without ties.
void Position::KeyOf(Key& key) const {
    std::array<Card, WORKSPACE_COUNT> workspaces = m_workspace;
    std::sort(workspaces.begin(), workspaces.end(), std::greater<>());
    std::array<int, COLUMN_COUNT> order;
    int filled = 0;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        if (m_length[c] == 0)
            continue;
        // Insertion by bottom card: ten columns at most.
        int at = filled++;
        while (at > 0 && m_column[order[at - 1]][0] > m_column[c][0]) {
            order[at] = order[at - 1];
            --at;
        }
        order[at] = c;
    }
    uint8_t* out = key.bytes.data();
    for (Card card : workspaces)
        *out++ = card;
    for (int k = 0; k < filled; ++k) {
        const int c = order[k];
        // The whole storage in one fixed-size copy; what lies past the count is overwritten.
        std::memcpy(out, m_column[c].data(), COLUMN_CAPACITY);
        out += m_length[c];
        *out++ = 0;
    }
    key.length = static_cast<int>(out - key.bytes.data());
}

void Position::FromKey(const uint8_t* key, int length) {
    // Cards above a column's count are never read: only the counts and homes start afresh.
    m_length.fill(0);
    m_home.fill(0);
    std::array<int, 4> onTable{};
    // The first bytes are one for each workspace, so a 0 among them is an empty workspace; from
    // there on a 0 closes a column.
    for (int w = 0; w < WORKSPACE_COUNT; ++w) {
        m_workspace[w] = key[w];
        if (key[w] != 0)
            ++onTable[SuitIndex(key[w])];
    }
    int c = 0;
    for (int i = WORKSPACE_COUNT; i < length; ++i) {
        if (key[i] == 0) {
            ++c;
            continue;
        }
        m_column[c][m_length[c]++] = key[i];
        ++onTable[SuitIndex(key[i])];
    }
    // A home holds its suit's cards that are not on the table; the suits in their order.
    int h = 0;
    for (int suit = 0; suit < 4; ++suit) {
        // Counts backwards: with 10 of the second suit's cards on the table 3 are home, so the top
        // is 13 + 3 = 16. This holds only if the missing cards are the suit's lowest, as the rules
        // of the homes ensure.
        const int home = 13 - onTable[suit];
        if (home > 0)
            m_home[h++] = static_cast<Card>(13 * suit + home);
    }
}

}  // namespace solver
