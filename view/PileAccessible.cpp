/*
 * Answers Qt's accessibility queries about a game view from the table as it stands at the moment
 * of asking, so no text, place or state is cached here. Qt reaches the view through the factory,
 * and the view hands out one item per pile through child(), which focusChild() and childAt() also
 * use. An item finds its way back to the view through Qt's own lookup. The ids kept by the view
 * are the one thing to look after: they are filled on demand and released with it.
 */
#include "view/PileAccessible.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include "game/CCorvaneDoc.h"
#include "view/AccessibleTable.h"
#include "view/CardsRect.h"
#include "view/KeyboardCursor.h"
#include "view/PileNames.h"
#include "view/TableAnnouncer.h"

namespace {

QAccessibleInterface* TableFactory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const auto* table = dynamic_cast<const AccessibleTable*>(object);
    // Null for any other object leaves Qt free to ask its remaining factories.
    if (widget == nullptr || table == nullptr)
        return nullptr;
    return new TableAccessible(widget, *table);
}

}  // namespace

TableAccessible::TableAccessible(QWidget* view, const AccessibleTable& table)
    : QAccessibleWidget(view, QAccessible::List,
                        QCoreApplication::translate("Table", "Game table")),
      m_table(table) {}

TableAccessible::~TableAccessible() {
    // Qt's registry owns the registered items, so they are deleted by id; 0 marks a pile whose
    // item was never asked for.
    for (QAccessible::Id id : m_children) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

int TableAccessible::childCount() const {
    return PILE_COUNT;
}

QAccessibleInterface* TableAccessible::child(int index) const {
    if (!IsPile(index))
        return nullptr;
    QAccessible::Id& id = m_children[index];
    // Registered once and then reused, so a pile keeps the same interface and id for as long as
    // the view's interface lives.
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new PileAccessible(widget(), m_table, index));
    return QAccessible::accessibleInterface(id);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        // Creates nothing: a pile without an id has handed out no item that could match.
        if (m_children[pile] != 0 && QAccessible::accessibleInterface(m_children[pile]) == child)
            return pile;
    }
    return -1;
}

QAccessibleInterface* TableAccessible::focusChild() const {
    const KeyboardCursor& cursor = m_table.Cursor();
    if (!cursor.IsShown())
        return nullptr;
    return child(cursor.Pile());
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        QAccessibleInterface* pileInterface = child(pile);
        // Both sides are screen coordinates, since rect() maps its result to global. The lowest
        // pile number wins where rectangles overlap.
        if (pileInterface->rect().contains(x, y))
            return pileInterface;
    }
    return nullptr;
}

QString TableAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description)
        return QString::fromStdString(m_table.Announcer().LastAnnouncement());
    return QAccessibleWidget::text(t);
}

bool PileAccessible::isValid() const {
    return !m_view.isNull();
}

QWindow* PileAccessible::window() const {
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PileAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QString PileAccessible::text(QAccessible::Text t) const {
    // The view is tested before the table is read, because the pointer clears itself when the
    // widget goes while the table reference would be left dangling.
    if (!m_view || t != QAccessible::Name)
        return {};
    return QString::fromStdString(PileDescription(m_table.GetDocument(), m_pile));
}

QRect PileAccessible::rect() const {
    if (!m_view)
        return {};
    const QRect local = CardsRect(m_table.Metrics(), m_table.GetDocument(), m_pile, 0);
    return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State PileAccessible::state() const {
    QAccessible::State state;
    if (!m_view)
        return state;
    state.focusable = true;
    const KeyboardCursor& cursor = m_table.Cursor();
    // Focus and selection can lie on different piles: with a pick from pile 8 and the cursor on
    // pile 10, 8 is selected and 10 is focused.
    state.focused = m_view->hasFocus() && cursor.IsShown() && cursor.Pile() == m_pile;
    state.selected = cursor.HasPick() && cursor.PickPile() == m_pile;
    state.selectable = true;
    return state;
}

void InstallTableAccessibility() {
    // The initialiser runs on the first call alone, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
}
