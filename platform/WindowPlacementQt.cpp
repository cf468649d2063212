#include "platform/WindowPlacementQt.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMargins>
#include <QMdiSubWindow>
#include <QRect>
#include <QScreen>

namespace platform {
namespace {

// The rectangle a placement asked for and the one the window was given, which differ when
// the asked one reached beyond the screens. While the window stays where it was put, its
// placement reads back as asked, so a stored placement changes only when the window moves.
struct AskedRect {
    std::optional<PlacementRect> asked;
    QRect given;

    // The placement's rectangle for a window now at normal.
    std::optional<PlacementRect> For(const QRect& normal) const {
        return normal == given ? asked : std::nullopt;
    }
};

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
    AskedRect& Asked() { return m_asked; }
    const AskedRect& Asked() const { return m_asked; }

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
    AskedRect m_asked;
};

// The tracker of its kind a window holds, or null. Not findChild: the trackers have no
// meta-object of their own to be found by.
template <typename Tracker>
Tracker* FindTracker(const QObject& window) {
    for (QObject* child : window.children()) {
        if (auto* tracker = dynamic_cast<Tracker*>(child))
            return tracker;
    }
    return nullptr;
}

// The frame around a top-level window; empty until a window manager has framed it.
QMargins FrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// Keeps a main window's outer rectangle, frame and caption included, as its placement.
// A window manager frames the window only once it is on the screen, so the rectangle
// asked for is settled again as soon as the frame is known, in the normal state: the frame
// goes where the rectangle says, the client area takes the rest.
class OuterRectTracker : public QObject {
  public:
    // The outer rectangle wanted, given the frame's margins.
    using Wanted = std::function<QRect(const QMargins&)>;

    explicit OuterRectTracker(QMainWindow& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

    QRect Outer() const { return m_outer; }
    AskedRect& Asked() { return m_asked; }
    const AskedRect& Asked() const { return m_asked; }

    void Want(Wanted wanted) {
        m_asked = {};
        m_wanted = std::move(wanted);
        Settle();
        m_pending = FrameMargins(m_window).isNull();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool geometry = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (watched != &m_window || !(geometry || event->type() == QEvent::Paint) || !IsNormal() ||
            !m_window.isVisible())
            return false;
        // Without a frame the window stands where it was put; a frame that has come since
        // gets its place once.
        const bool framed = !FrameMargins(m_window).isNull();
        if (m_pending && framed) {
            // After the window system's own geometry change has been handled.
            m_pending = false;
            QMetaObject::invokeMethod(
                this, [this] { Settle(); }, Qt::QueuedConnection);
        } else if (geometry) {
            m_outer = m_window.frameGeometry();
        }
        return false;
    }

  private:
    bool IsNormal() const {
        return !(m_window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    }

    void Settle() {
        const QMargins margins = FrameMargins(m_window);
        m_outer = m_wanted(margins);
        if (margins.isNull()) {
            // Not framed yet: the frame's corner goes to the rectangle's corner.
            m_window.move(m_outer.topLeft());
            m_window.resize(m_outer.size());
        } else {
            m_window.setGeometry(m_outer.marginsRemoved(margins));
        }
    }

    QMainWindow& m_window;
    Wanted m_wanted;
    AskedRect m_asked;
    QRect m_outer;
    bool m_pending = false;
};

OuterRectTracker& OuterTracker(QMainWindow& window) {
    auto* tracker = FindTracker<OuterRectTracker>(window);
    return tracker ? *tracker : *new OuterRectTracker(window);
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

// The union of the screens' rectangles in screen pixels; nothing without a screen.
std::optional<QRect> ScreensArea() {
    QRect area;
    for (const QScreen* screen : QGuiApplication::screens())
        area |= screen->geometry();
    return area.isEmpty() ? std::nullopt : std::optional<QRect>(area);
}

// The part of wanted within area; a rectangle wholly outside keeps its size, as far as area
// is large, and is moved in. No window is then larger than all the screens, however large
// the stored numbers: its surfaces stay within what the screens can show.
QRect ClipTo(const QRect& wanted, const QRect& area) {
    const QRect inside = wanted & area;
    if (!inside.isEmpty())
        return inside;
    const QSize size = wanted.size().boundedTo(area.size());
    const int x = std::clamp(wanted.x(), area.left(), area.right() + 1 - size.width());
    const int y = std::clamp(wanted.y(), area.top(), area.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

// The placement's rectangle as the window gets it: clipped to the screens, given in the
// coordinates of the window's parent (a game window's MDI area) when it has one.
QRect GivenRect(const QWidget& window, const PlacementRect& placed, AskedRect& asked) {
    QRect rect = RectOf(placed);
    if (std::optional<QRect> area = ScreensArea()) {
        if (const QWidget* parent = window.parentWidget())
            area->translate(-parent->mapToGlobal(QPoint(0, 0)));
        rect = ClipTo(rect, *area);
    }
    asked = {placed, rect};
    return rect;
}

PlacementRect PlacementRectOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

void Fill(WindowPlacement& placement, int32_t showCmd, const QRect& normal,
          const AskedRect* asked) {
    placement.length = sizeof(WindowPlacement);
    placement.flags = 0;
    placement.showCmd = showCmd;
    placement.ptMinPosition = {-1, -1};
    placement.ptMaxPosition = {-1, -1};
    const std::optional<PlacementRect> stored = asked ? asked->For(normal) : std::nullopt;
    placement.rcNormalPosition = stored.value_or(PlacementRectOf(normal));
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
    const auto* tracker = FindTracker<OuterRectTracker>(window);
    QRect normal = tracker ? tracker->Outer() : QRect();
    if (!normal.isValid())
        normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    if (!normal.isValid())
        return false;
    Fill(placement, ShowCmdOf(window), normal, tracker ? &tracker->Asked() : nullptr);
    return true;
}

void SetWindowPlacement(QMainWindow& window, const WindowPlacement& placement, bool showWindow) {
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        window.setWindowState(Qt::WindowNoState);
    OuterRectTracker& tracker = OuterTracker(window);
    AskedRect asked;
    const QRect outer = GivenRect(window, placement.rcNormalPosition, asked);
    tracker.Want([outer](const QMargins&) { return outer; });
    tracker.Asked() = asked;
    ShowWithState(window, StatesFor(placement.showCmd), showWindow);
}

void SetClientSize(QMainWindow& window, const QSize& clientSize, const QRect& available) {
    const QPoint topLeft = window.frameGeometry().topLeft();
    OuterTracker(window).Want([topLeft, clientSize, available](const QMargins& margins) {
        const QSize fits(available.right() + 1 - topLeft.x(), available.bottom() + 1 - topLeft.y());
        return QRect(topLeft, clientSize.grownBy(margins).boundedTo(fits));
    });
}

void TrackNormalGeometry(QMdiSubWindow& window) {
    if (!FindTracker<NormalGeometryTracker>(window))
        new NormalGeometryTracker(window);
}

bool GetWindowPlacement(const QMdiSubWindow& window, WindowPlacement& placement) {
    const NormalGeometryTracker* tracker = FindTracker<NormalGeometryTracker>(window);
    QRect normal = tracker ? tracker->Normal() : QRect();
    if (!normal.isValid() && ShowCmdOf(window) == WindowPlacement::SHOW_NORMAL)
        normal = window.geometry();
    if (!normal.isValid())
        return false;
    Fill(placement, ShowCmdOf(window), normal, tracker ? &tracker->Asked() : nullptr);
    return true;
}

void SetWindowPlacement(QMdiSubWindow& window, const WindowPlacement& placement, bool showWindow) {
    TrackNormalGeometry(window);
    NormalGeometryTracker& tracker = *FindTracker<NormalGeometryTracker>(window);
    const QRect normal = GivenRect(window, placement.rcNormalPosition, tracker.Asked());
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        window.setWindowState(Qt::WindowNoState);
    window.setGeometry(normal);
    // The sub-window restores to this rectangle, whatever state it shows in first.
    tracker.SetNormal(normal);
    ShowWithState(window, StatesFor(placement.showCmd), showWindow);
}

}  // namespace platform
