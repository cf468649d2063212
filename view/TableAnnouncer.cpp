/*
 * Turns changes of the document into accessibility events in two stages: sentences are gathered as
 * they come, and one queued call then delivers them together from the event loop. The cursor's
 * focus takes a shorter path and is sent at once, while a picked-up run is queued as a sentence
 * like the moves.
 */
#include "view/TableAnnouncer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

#include "game/CCorvaneDoc.h"
#include "game/UndoStep.h"
#include "view/CardWords.h"
#include "view/KeyboardCursor.h"
#include "view/PileNames.h"

TableAnnouncer::TableAnnouncer(QWidget& view, CCorvaneDoc& doc) : m_view(view), m_doc(doc) {
    m_doc.AddView(this);
    // Gives the first flush something to compare with, so it reports just the piles renamed since
    // then.
    for (PileId pile = 0; pile < PILE_COUNT; ++pile)
        m_names[pile] = PileDescription(m_doc, pile);
}

TableAnnouncer::~TableAnnouncer() {
    m_doc.RemoveView(this);
}

void TableAnnouncer::OnUpdate(const platform::UpdateHint* hint) {
    if (const auto* step = dynamic_cast<const UndoStep*>(hint)) {
        // Every step is told while its cards still lie at the source.
        const int cards = m_doc.PileCount(step->m_fromPile) - step->m_fromIndex;
        // The moved run starts at m_fromIndex: with 7 cards in the pile and index 4, three cards
        // move and the card at 4 is named.
        const CardCode lowest = m_doc.CardAt(step->m_fromPile, step->m_fromIndex);
        Queue(MoveDescription(lowest, IsWorkspace(step->m_toPile) ? 1 : cards, step->m_toPile));
        return;
    }
    // The empty sentence adds nothing to tell but still schedules a flush, which finds the piles
    // whose names changed.
    Queue({});
}

void TableAnnouncer::Say(const std::string& sentence) {
    Queue(sentence);
}

void TableAnnouncer::Queue(std::string sentence) {
    if (!sentence.empty())
        m_pending.push_back(std::move(sentence));
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    // Dropped if the view goes first, and this object with it.
    QMetaObject::invokeMethod(
        &m_view, [this] { Flush(); }, Qt::QueuedConnection);
}

void TableAnnouncer::Flush() {
    // Cleared before any event is sent, so a sentence queued from now on schedules a flush of its
    // own.
    m_flushQueued = false;
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        std::string name = PileDescription(m_doc, pile);
        if (name == m_names[pile])
            continue;
        m_names[pile] = std::move(name);
        QAccessibleEvent changed(&m_view, QAccessible::NameChanged);
        changed.setChild(pile);
        QAccessible::updateAccessibility(&changed);
    }
    if (m_pending.empty())
        return;
    // The text must be complete before the event goes out, because it is the description the event
    // announces. Two sentences A and B become "A. B".
    m_last.clear();
    for (const std::string& sentence : m_pending) {
        if (!m_last.empty())
            m_last += ". ";
        m_last += sentence;
    }
    m_pending.clear();
    QAccessibleEvent told(&m_view, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&told);
}

void TableAnnouncer::FollowCursor(const KeyboardCursor& cursor) {
    // A hidden cursor counts as pile -1, so showing it again on the same pile sends a new Focus
    // event.
    const PileId focus = cursor.IsShown() ? cursor.Pile() : -1;
    if (focus != m_focus) {
        m_focus = focus;
        if (focus >= 0) {
            QAccessibleEvent focused(&m_view, QAccessible::Focus);
            focused.setChild(focus);
            QAccessible::updateAccessibility(&focused);
        }
    }
    if (cursor.PickPile() == m_pickPile && cursor.PickRun() == m_pickRun)
        return;
    // Recorded before HasPick is asked, so a pick that is let go updates the fields without a
    // sentence.
    m_pickPile = cursor.PickPile();
    m_pickRun = cursor.PickRun();
    if (cursor.HasPick()) {
        const int count = m_doc.PileCount(m_pickPile);
        // In a column of 7 cards a run of 3 starts at index 4; for other piles the card at index 0
        // is named.
        const int index = IsColumn(m_pickPile) ? count - m_pickRun : 0;
        const CardCode lowest = m_doc.CardAt(m_pickPile, index);
        const QString picked =
            m_pickRun > 1
                ? QCoreApplication::translate("Table", "Picked up %n cards from %1", nullptr,
                                              m_pickRun)
                      .arg(CardWords(lowest))
                : QCoreApplication::translate("Table", "Picked up %1").arg(CardWords(lowest));
        Say(picked.toStdString());
    }
}
