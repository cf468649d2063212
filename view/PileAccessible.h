#pragma once

#include <array>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "game/PileId.h"

class AccessibleTable;
class QWidget;

// The game view as a screen reader sees it: a list with one item per pile (children 0..17
// are the piles 0..17), each named by PileDescription; the keyboard cursor's pile is the
// focused child; the description is the last announcement of the view's TableAnnouncer.
class TableAccessible : public QAccessibleWidget {
  public:
    TableAccessible(QWidget* view, const AccessibleTable& table);
    ~TableAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

  private:
    const AccessibleTable& m_table;
    mutable std::array<QAccessible::Id, PILE_COUNT> m_children{};
};

// One pile of a game view.
class PileAccessible : public QAccessibleInterface {
  public:
    // The table is the view's: it is read only while the view lives.
    PileAccessible(QWidget* view, const AccessibleTable& table, PileId pile)
        : m_view(view), m_table(table), m_pile(pile) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    PileId Pile() const { return m_pile; }

  private:
    QPointer<QWidget> m_view;
    const AccessibleTable& m_table;
    PileId m_pile;
};

// Makes Qt build a TableAccessible for every widget that is an AccessibleTable (each game
// view); once is enough.
void InstallTableAccessibility();
