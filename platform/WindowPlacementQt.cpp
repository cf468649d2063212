#include "platform/WindowPlacementQt.h"

#include <algorithm>

#include <QEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QRect>

namespace platform {
namespace {

// Remembers a sub-window's rectangle whenever it moves or resizes while shown normally.
class NormalGeometryTracker : public QObject {
  public:
    explicit NormalGeometryTracker(QMdiSubWindow& window) : QObject(&window), m_window(window) {
        if (IsNormal())
            m_normal = window.geometry();
        window.installEventFilter(this);
    }

    QRect Normal() const { return m_normal; }
    void SetNormal(const QRect& rect) { m_normal = rect; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize) && IsNormal())
            m_normal = m_window.geometry();
        return false;
    }

  private:
    bool IsNormal() const {
        return !(m_window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    }

    QMdiSubWindow& m_window;
    QRect m_normal;
};

NormalGeometryTracker* FindTracker(const QMdiSubWindow& window) {
    // Not findChild: the tracker has no meta-object of its own to be found by.
    for (QObject* child : window.children()) {
        if (auto* tracker = dynamic_cast<NormalGeometryTracker*>(child))
            return tracker;
    }
    return nullptr;
}

int32_t ShowCmdOf(const QWidget& window) {
    if (window.isMinimized())
        return WindowPlacement::SHOW_MINIMIZED;
    if (window.isMaximized())
        return WindowPlacement::SHOW_MAXIMIZED;
    return WindowPlacement::SHOW_NORMAL;
}

Qt::WindowStates StatesFor(int32_t showCmd) {
    switch (showCmd) {
        case WindowPlacement::SHOW_MINIMIZED:
        case 6:  // minimise
        case 7:  // minimise without activating
            return Qt::WindowMinimized;
        case WindowPlacement::SHOW_MAXIMIZED:
            return Qt::WindowMaximized;
        default:
            return Qt::WindowNoState;
    }
}

QRect RectOf(const PlacementRect& rect) {
    // Stored numbers may be anything: work in 64 bits and keep to what a widget can take,
    // so neither the size nor the far edge can overflow. A rectangle that is empty or
    // inside out still yields a window one can grab.
    const auto clampSize = [](int64_t size) {
        return static_cast<int>(std::clamp<int64_t>(size, 1, QWIDGETSIZE_MAX));
    };
    const auto clampPosition = [](int32_t position) {
        return static_cast<int>(std::clamp<int64_t>(position, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    };
    const int width = clampSize(int64_t{rect.right} - rect.left);
    const int height = clampSize(int64_t{rect.bottom} - rect.top);
    return QRect(clampPosition(rect.left), clampPosition(rect.top), width, height);
}

void Fill(WindowPlacement& placement, int32_t showCmd, const QRect& normal) {
    placement.length = sizeof(WindowPlacement);
    placement.flags = 0;
    placement.showCmd = showCmd;
    placement.ptMinPosition = {-1, -1};
    placement.ptMaxPosition = {-1, -1};
    placement.rcNormalPosition = {normal.left(), normal.top(), normal.left() + normal.width(),
                                  normal.top() + normal.height()};
}

void ShowWithState(QWidget& window, Qt::WindowStates states, bool showWindow) {
    if (!showWindow) {
        window.setWindowState(states);
        return;
    }
    if (states & Qt::WindowMinimized)
        window.showMinimized();
    else if (states & Qt::WindowMaximized)
        window.showMaximized();
    else
        window.showNormal();
}

}  // namespace

bool GetWindowPlacement(const QMainWindow& window, WindowPlacement& placement) {
    const QRect normal =
        window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    if (!normal.isValid())
        return false;
    Fill(placement, ShowCmdOf(window), normal);
    return true;
}

void SetWindowPlacement(QMainWindow& window, const WindowPlacement& placement, bool showWindow) {
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        window.setWindowState(Qt::WindowNoState);
    window.setGeometry(RectOf(placement.rcNormalPosition));
    ShowWithState(window, StatesFor(placement.showCmd), showWindow);
}

void TrackNormalGeometry(QMdiSubWindow& window) {
    if (!FindTracker(window))
        new NormalGeometryTracker(window);
}

bool GetWindowPlacement(const QMdiSubWindow& window, WindowPlacement& placement) {
    const NormalGeometryTracker* tracker = FindTracker(window);
    QRect normal = tracker ? tracker->Normal() : QRect();
    if (!normal.isValid() && ShowCmdOf(window) == WindowPlacement::SHOW_NORMAL)
        normal = window.geometry();
    if (!normal.isValid())
        return false;
    Fill(placement, ShowCmdOf(window), normal);
    return true;
}

void SetWindowPlacement(QMdiSubWindow& window, const WindowPlacement& placement, bool showWindow) {
    TrackNormalGeometry(window);
    const QRect normal = RectOf(placement.rcNormalPosition);
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        window.setWindowState(Qt::WindowNoState);
    window.setGeometry(normal);
    // The sub-window restores to this rectangle, whatever state it shows in first.
    FindTracker(window)->SetNormal(normal);
    ShowWithState(window, StatesFor(placement.showCmd), showWindow);
}

}  // namespace platform
