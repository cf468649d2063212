#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/PileId.h"
#include "platform/core/Document.h"

class CCorvaneDoc;
class KeyboardCursor;
class QWidget;

// Tells a screen reader what happens on one game's table: the keyboard cursor's pile as the
// focused child of the view, every move (the player's, auto-play's, undo's, another
// window's) and the sentences of the status bar, as accessibility events of the view.
//
// It follows the game as one more view of its document, so every change reaches it the
// way it reaches the windows: each step before it is carried out, which names its cards.
// Moves are told once the event that made them is over, when the table holds their outcome.
class TableAnnouncer : public platform::CView {
  public:
    TableAnnouncer(QWidget& view, CCorvaneDoc& doc);
    ~TableAnnouncer() override;
    TableAnnouncer(const TableAnnouncer&) = delete;
    TableAnnouncer& operator=(const TableAnnouncer&) = delete;

    void OnUpdate(const platform::UpdateHint* hint) override;
    // A sentence of the status bar, told after the moves before it.
    void Say(const std::string& sentence);
    // After each key: the focus follows the cursor's pile, and a pick is told.
    void FollowCursor(const KeyboardCursor& cursor);

    // What was told last: the view's accessible description.
    const std::string& LastAnnouncement() const { return m_last; }

  private:
    void Queue(std::string sentence);
    void Flush();

    QWidget& m_view;
    CCorvaneDoc& m_doc;
    std::vector<std::string> m_pending;
    bool m_flushQueued = false;
    std::string m_last;
    std::array<std::string, PILE_COUNT> m_names;
    PileId m_focus = -1;
    PileId m_pickPile = -1;
    int m_pickRun = 0;
};
