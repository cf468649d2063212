#pragma once

#include <cstdint>
#include <vector>

#include <QRegion>
#include <QRgb>

#include "game/PileId.h"
#include "game/UndoStep.h"
#include "view/PilePosition.h"

class CCorvaneDoc;
class QPainter;

// Where the keyboard is on the table and which cards it holds. It reads the keys of
// keyboard play and moves itself; what changes the game (picking up, dropping, sending
// a card home) it hands back to the view, which carries it out as it does a drag.
//
// Hidden until the first key; the mouse hides it again and puts a pick back.
class KeyboardCursor {
  public:
    enum class Action {
        None,      // not a key of keyboard play: let it go on
        Moved,     // the cursor, its visibility or the picked run changed
        PickedUp,  // cards were picked up at the cursor
        PutBack,   // Escape: the pick is over and nothing moved
        Drop,      // drop the pick: step holds the move, the pick is over
        SendHome,  // the top card of the cursor's pile goes home or to a workspace
    };
    struct Result {
        Action action = Action::None;
        UndoStep step;
    };

    // One key press without modifiers (Qt::Key_*).
    Result OnKey(int key, const CCorvaneDoc& doc, const CardMetrics& metrics);
    void Hide();

    bool IsShown() const { return m_shown; }
    PileId Pile() const { return m_pile; }
    bool HasPick() const { return m_pick.pile >= 0; }
    PileId PickPile() const { return m_pick.pile; }
    int PickRun() const { return m_pick.run; }

    // The pixels the frames cover now; empty while hidden.
    QRegion Frames(const CCorvaneDoc& doc, const CardMetrics& metrics) const;
    void Paint(QPainter& painter, const CCorvaneDoc& doc, const CardMetrics& metrics) const;

  private:
    struct Pick {
        PileId pile = -1;
        int run = 0;
        int longest = 0;
        // The history as it stood: any other change of the table ends the pick.
        int32_t undoIndex = 0;
        int32_t undoCount = 0;
    };

    struct Strip {
        QRect rect;
        QRgb colour;
    };

    Result Select(const CCorvaneDoc& doc);
    void Step(int direction, const CardMetrics& metrics);
    void SwitchRow(const CardMetrics& metrics);
    bool PickHolds(const CCorvaneDoc& doc) const;
    std::vector<Strip> Strips(const CCorvaneDoc& doc, const CardMetrics& metrics) const;

    bool m_shown = false;
    PileId m_pile = FIRST_COLUMN;
    Pick m_pick;
};
