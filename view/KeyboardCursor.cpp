/*
 * Lets the keyboard move a cursor over the piles, pick cards up and drop them. OnKey shows a
 * hidden cursor, forgets an outdated pick, and then hands the key to Step, SwitchRow or Select. No
 * card is moved here: a pick only records pile, run length and undo position, and the Result tells
 * the caller what happened, with an UndoStep for a drop. Frames and Paint both take their
 * rectangles from Strips, so the area to repaint matches what is painted.
 */
#include "view/KeyboardCursor.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <QPainter>

#include "game/CCorvaneDoc.h"
#include "view/CardsRect.h"

namespace {

constexpr int BAND = 3;  // width of a frame, in pixels
constexpr QRgb CURSOR_COLOUR = qRgb(255, 224, 0);
constexpr QRgb PICK_COLOUR = qRgb(0, 200, 255);

int XOf(const CardMetrics& metrics, PileId pile) {
    int x = 0;
    int y = 0;
    PilePosition(metrics, pile, 0, x, y);
    return x;
}

bool InTopRow(PileId pile) {
    return !IsColumn(pile);
}

// The four strips of a frame of the given width just inside outer.
std::array<QRect, 4> Band(const QRect& outer, int width) {
    // Top and bottom strips take the corners and the side strips fit between them, so none
    // overlap. An outline of 20 x 30 with width 3 gives two strips of 20 x 3 and two of 3 x 24.
    // The + 1 is there because QRect's bottom() and right() are the last pixels inside.
    return {
        QRect(outer.left(), outer.top(), outer.width(), width),
        QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width),
        QRect(outer.left(), outer.top() + width, width, outer.height() - 2 * width),
        QRect(outer.right() - width + 1, outer.top() + width, width, outer.height() - 2 * width)};
}

}  // namespace

KeyboardCursor::Result KeyboardCursor::OnKey(int key, const CCorvaneDoc& doc,
                                             const CardMetrics& metrics) {
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (!m_shown) {
        if (!digit && key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up &&
            key != Qt::Key_Down && key != Qt::Key_Return && key != Qt::Key_Enter &&
            key != Qt::Key_Space && key != Qt::Key_Home)
            return {};
        // The first key shows where the cursor is; only a digit also says where to go.
        m_shown = true;
        if (!digit)
            return {Action::Moved, {}};
    }
    // Done before the key is handled, because run and longest were measured at pick-up. The key
    // then acts as if nothing had been picked.
    if (HasPick() && !PickHolds(doc))
        m_pick = Pick();
    const bool onPick = HasPick() && m_pile == m_pick.pile;
    switch (key) {
        case Qt::Key_Left:
            Step(-1, metrics);
            return {Action::Moved, {}};
        case Qt::Key_Right:
            Step(1, metrics);
            return {Action::Moved, {}};
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const bool up = key == Qt::Key_Up;
            // Over its own pile, a pick grows upwards and shrinks downwards.
            if (onPick) {
                // With longest = 4 a new pick starts at 4: Up leaves it there, Down makes it 3,
                // and it never falls below 1.
                m_pick.run = std::clamp(m_pick.run + (up ? 1 : -1), 1, m_pick.longest);
                return {Action::Moved, {}};
            }
            // Up leaves a column for the top row and Down leaves the top row for a column; the
            // other two cases stay put.
            if (up != InTopRow(m_pile))
                SwitchRow(metrics);
            return {Action::Moved, {}};
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return Select(doc);
        case Qt::Key_Escape:
            if (!HasPick())
                return {};
            m_pick = Pick();
            return {Action::PutBack, {}};
        case Qt::Key_Home:
            m_pick = Pick();
            return {Action::SendHome, {}};
        default:
            break;
    }
    if (digit) {
        // Keys 1 to 9 give columns 0 to 8, and key 0 gives column 9. The pick is kept, so a digit
        // can choose where to drop it.
        const int column = key == Qt::Key_0 ? 9 : key - Qt::Key_1;
        m_pile = FIRST_COLUMN + column;
        return {Action::Moved, {}};
    }
    return {};
}

void KeyboardCursor::Hide() {
    m_shown = false;
    m_pick = Pick();
}

KeyboardCursor::Result KeyboardCursor::Select(const CCorvaneDoc& doc) {
    if (HasPick()) {
        const int count = doc.PileCount(m_pick.pile);
        // The run is the end of the column: with 7 cards and a run of 3 it starts at index 4. A
        // pick from elsewhere is a workspace's single card, at index 0.
        const int from = IsColumn(m_pick.pile) ? count - m_pick.run : 0;
        // The pile's count is the index the first dropped card will take; a workspace has only
        // index 0.
        const int to = IsWorkspace(m_pile) ? 0 : doc.PileCount(m_pile);
        // Built before m_pick is reset, since it reads the pick's pile and run.
        const UndoStep step(m_pick.pile, from, m_pile, to);
        m_pick = Pick();
        return {Action::Drop, step};
    }
    // Cards never come back from a home by hand.
    if (IsHome(m_pile) || doc.PileCount(m_pile) == 0)
        return {Action::Moved, {}};
    const int longest = IsColumn(m_pile) ? doc.LongestMovableRun(m_pile) : 1;
    // Starts with the longest run, which Down can shorten, and notes the undo position for
    // PickHolds.
    m_pick = {m_pile, longest, longest, doc.UndoIndex(), doc.UndoCount()};
    return {Action::PickedUp, {}};
}

void KeyboardCursor::Step(int direction, const CardMetrics& metrics) {
    if (IsColumn(m_pile)) {
        const int column = m_pile - FIRST_COLUMN;
        // Adding COLUMN_COUNT keeps the left side of % from going negative: a step left from
        // column 0 reaches the last column.
        m_pile = FIRST_COLUMN + (column + direction + COLUMN_COUNT) % COLUMN_COUNT;
        return;
    }
    // The top row in the order it is shown, left to right.
    const int here = XOf(metrics, m_pile);
    PileId next = -1;
    for (PileId p = FIRST_HOME; p < FIRST_COLUMN; ++p) {
        const int x = XOf(metrics, p);
        // Positive only for piles on the side the step goes to; the current pile gives 0 and is
        // skipped too.
        if ((x - here) * direction <= 0)
            continue;
        if (next < 0 || std::abs(x - here) < std::abs(XOf(metrics, next) - here))
            next = p;
    }
    if (next < 0) {  // round to the other end of the row
        for (PileId p = FIRST_HOME; p < FIRST_COLUMN; ++p) {
            // A step right takes the smallest x here, a step left the largest.
            if (next < 0 || (XOf(metrics, p) - XOf(metrics, next)) * direction < 0)
                next = p;
        }
    }
    m_pile = next;
}

void KeyboardCursor::SwitchRow(const CardMetrics& metrics) {
    const int here = XOf(metrics, m_pile);
    PileId best = -1;
    auto consider = [&](PileId first, PileId end) {
        for (PileId p = first; p < end; ++p) {
            // The strict comparison lets the pile considered first win a tie, so the order of the
            // calls below matters.
            if (best < 0 || std::abs(XOf(metrics, p) - here) < std::abs(XOf(metrics, best) - here))
                best = p;
        }
    };
    if (IsColumn(m_pile)) {
        // Workspaces first: a column halfway between a home and a workspace goes up to the
        // workspace.
        consider(FIRST_WORKSPACE, FIRST_COLUMN);
        consider(FIRST_HOME, FIRST_WORKSPACE);
    } else {
        consider(FIRST_COLUMN, PILE_COUNT);
    }
    m_pile = best;
}

bool KeyboardCursor::PickHolds(const CCorvaneDoc& doc) const {
    // A changed undo index or count means the game is no longer as it was at pick-up. The last
    // test keeps count - run, used by Select and Strips, from going below zero.
    return doc.UndoIndex() == m_pick.undoIndex && doc.UndoCount() == m_pick.undoCount &&
           doc.PileCount(m_pick.pile) >= m_pick.run;
}

std::vector<KeyboardCursor::Strip> KeyboardCursor::Strips(const CCorvaneDoc& doc,
                                                          const CardMetrics& metrics) const {
    std::vector<Strip> strips;
    if (!m_shown)
        return strips;
    // The pick lies inside its cards' outline, the cursor just outside its pile, so each
    // shows when both are on one pile.
    if (HasPick()) {
        const QRect run =
            CardsRect(metrics, doc, m_pick.pile, doc.PileCount(m_pick.pile) - m_pick.run);
        for (const QRect& rect : Band(run, BAND))
            strips.push_back({rect, PICK_COLOUR});
    }
    const QRect top = CardsRect(metrics, doc, m_pile, PILE_COUNT);
    for (const QRect& rect : Band(top.adjusted(-BAND, -BAND, BAND, BAND), BAND))
        strips.push_back({rect, CURSOR_COLOUR});
    return strips;
}

QRegion KeyboardCursor::Frames(const CCorvaneDoc& doc, const CardMetrics& metrics) const {
    QRegion region;
    for (const Strip& strip : Strips(doc, metrics))
        region += strip.rect;
    return region;
}

void KeyboardCursor::Paint(QPainter& painter, const CCorvaneDoc& doc,
                           const CardMetrics& metrics) const {
    // Filled in list order, pick first, so the cursor's colour ends on top where strips cross.
    for (const Strip& strip : Strips(doc, metrics))
        painter.fillRect(strip.rect, strip.colour);
}
