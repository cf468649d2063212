#pragma once

#include <vector>

#include <QObject>

class CChildFrame;
class QAction;
class QMdiArea;
class QMenu;
class QWidget;

// The games listed at the end of the Window menu, made anew each time it opens: the first
// nine by number with the active one checked, the others through "More Windows...".
class WindowListMenu : public QObject {
  public:
    WindowListMenu(QMenu& menu, QMdiArea& area, QWidget& dialogOwner);

  private:
    void Rebuild();
    // Activates a game window chosen from the list, if it is still open.
    void Activate(CChildFrame* frame);
    void ChooseFromAll();

    QMenu& m_menu;
    QMdiArea& m_area;
    QWidget& m_dialogOwner;
    std::vector<QAction*> m_listed;
};
