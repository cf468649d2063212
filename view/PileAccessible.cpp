#include "view/PileAccessible.h"

#include <QWidget>
#include <QWindow>

#include "game/CCorvaneDoc.h"
#include "view/CCorvaneView.h"
#include "view/CardsRect.h"
#include "view/PileNames.h"

namespace {

QAccessibleInterface* TableFactory(const QString& /*className*/, QObject* object) {
    if (auto* view = qobject_cast<CCorvaneView*>(object))
        return new TableAccessible(view);
    return nullptr;
}

}  // namespace

TableAccessible::TableAccessible(CCorvaneView* view)
    : QAccessibleWidget(view, QAccessible::List, QStringLiteral("Game table")) {}

TableAccessible::~TableAccessible() {
    for (QAccessible::Id id : m_children) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

CCorvaneView* TableAccessible::View() const {
    return static_cast<CCorvaneView*>(widget());
}

int TableAccessible::childCount() const {
    return PILE_COUNT;
}

QAccessibleInterface* TableAccessible::child(int index) const {
    if (!IsPile(index))
        return nullptr;
    QAccessible::Id& id = m_children[index];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new PileAccessible(View(), index));
    return QAccessible::accessibleInterface(id);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        if (m_children[pile] != 0 && QAccessible::accessibleInterface(m_children[pile]) == child)
            return pile;
    }
    return -1;
}

QAccessibleInterface* TableAccessible::focusChild() const {
    const KeyboardCursor& cursor = View()->Cursor();
    if (!cursor.IsShown())
        return nullptr;
    return child(cursor.Pile());
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    for (PileId pile = 0; pile < PILE_COUNT; ++pile) {
        QAccessibleInterface* pileInterface = child(pile);
        if (pileInterface->rect().contains(x, y))
            return pileInterface;
    }
    return nullptr;
}

QString TableAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description)
        return QString::fromStdString(View()->Announcer().LastAnnouncement());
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
    if (!m_view || t != QAccessible::Name)
        return {};
    return QString::fromStdString(PileDescription(m_view->GetDocument(), m_pile));
}

QRect PileAccessible::rect() const {
    if (!m_view)
        return {};
    const QRect local = CardsRect(m_view->Metrics(), m_view->GetDocument(), m_pile, 0);
    return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State PileAccessible::state() const {
    QAccessible::State state;
    if (!m_view)
        return state;
    state.focusable = true;
    const KeyboardCursor& cursor = m_view->Cursor();
    state.focused = m_view->hasFocus() && cursor.IsShown() && cursor.Pile() == m_pile;
    state.selected = cursor.HasPick() && cursor.PickPile() == m_pile;
    state.selectable = true;
    return state;
}

void InstallTableAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
}
