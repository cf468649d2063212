#include "view/CCorvaneView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <vector>

#include "game/CCorvaneDoc.h"
#include "view/CardImageSet.h"
#include "view/CardsRect.h"
#include "view/HitTest.h"
#include "view/OffscreenBuffer.h"
#include "view/PileAccessible.h"
#include "view/SendHome.h"
#include "view/TablePainter.h"
#include "view/ViewHost.h"

namespace {

constexpr const char* READY = "Ready";
constexpr const char* NO_DESTINATION = "No destination for cards was found.";
constexpr const char* WINNER = "We have a winner!";

// A paint of more rectangles than this draws the table once, in the box around them.
constexpr int MOST_STRIPS_DRAWN_APART = 4;

constexpr int AUTO_CLOSE = 1;
constexpr int CLOSE_AND_BEGIN_NEW = 2;

// The views that keep their surface between paints, the one drawn or dragged in last
// first. Two: a drag in one view glides its moves in another view of the same game.
constexpr size_t KEPT_SURFACES = 2;
std::vector<CCorvaneView*>& ViewsWithSurface() {
    static std::vector<CCorvaneView*> views;
    return views;
}

QPoint PointOf(const CardMetrics& metrics, PileId pile, int index) {
    int x = 0;
    int y = 0;
    PilePosition(metrics, pile, index, x, y);
    return {x, y};
}

}  // namespace

CCorvaneView::CCorvaneView(CCorvaneDoc& doc, ViewHost& host, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_host(host), m_announcer(*this, doc) {
    // The surface covers every pixel, so there is no background to erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The keys of keyboard play reach the table only while its window has the focus.
    setFocusPolicy(Qt::StrongFocus);
    InstallTableAccessibility();
    m_hintTimer.setSingleShot(true);
    m_hintTimer.setInterval(HINT_DURATION);
    connect(&m_hintTimer, &QTimer::timeout, this, [this] { EndHint(); });
    m_doc.AddView(this);
}

CCorvaneView::~CCorvaneView() {
    ReleaseSurface();
    m_doc.RemoveView(this);
}

// The view draws into a surface of its own from now on, and the view that drew or dragged
// least recently lets its surface go, unless its cards are moving or it shows a hint.
void CCorvaneView::HoldSurface() {
    std::vector<CCorvaneView*>& views = ViewsWithSurface();
    std::erase(views, this);
    views.insert(views.begin(), this);
    for (size_t i = views.size(); i-- > KEPT_SURFACES;) {
        if (views[i]->m_dragImage.IsNull() && !views[i]->m_hint.IsShown())
            views[i]->ReleaseSurface();
    }
    if (m_surface.Width() != width() || m_surface.Height() != height() ||
        m_surface.Ratio() != m_host.Images().DevicePixelRatio()) {
        m_surface = platform::Surface(width(), height(), m_host.Images().DevicePixelRatio());
        m_stale = true;
    }
}

void CCorvaneView::ReleaseSurface() {
    std::erase(ViewsWithSurface(), this);
    m_surface = platform::Surface();
}

CardMetrics CCorvaneView::Metrics() const {
    const CardImageSet& images = m_host.Images();
    return {images.CardWidth(), images.CardHeight()};
}

void CCorvaneView::OnInitialUpdate() {
    const platform::WindowPlacement placement = m_host.ReadChildPlacement();
    QWidget* frame = parentWidget();
    if (frame == nullptr)
        return;
    m_host.ApplyFramePlacement(*frame, placement);
    // The opening auto-play is not glided: the window shows the table it leaves.
    m_glides = false;
    m_doc.AutoPlay();
    m_glides = true;
    OnUpdate(nullptr, nullptr);
}

void CCorvaneView::OnUpdate(platform::CView* /*sender*/, const platform::UpdateHint* hint) {
    if (hint == nullptr) {
        Invalidate();
        return;
    }
    // A step is told before it is carried out: its cards still lie at the source.
    if (const auto* step = dynamic_cast<const UndoStep*>(hint); step != nullptr && m_glides) {
        if (m_landing) {
            m_landing = false;
            LandDrop(*step);
            return;
        }
        if (AnimateStep(*step))
            return;
    }
    // Whatever cannot be glided is drawn once the step is done: the surface is drawn anew
    // before it is next read, and the cursor follows the new table after this event.
    MarkStale();
    if (dynamic_cast<const StartOverHint*>(hint) != nullptr)
        QMetaObject::invokeMethod(
            this, [this] { Invalidate(); }, Qt::QueuedConnection);
}

void CCorvaneView::Invalidate() {
    // The table is drawn anew, highlight and all.
    m_hint.Discard();
    m_stale = true;
    if (!isVisible())
        return;
    HoldSurface();
    DrawIfStale();
    update();
    FollowCursor();
}

void CCorvaneView::MarkStale() {
    m_hint.Discard();
    m_stale = true;
    update();
}

void CCorvaneView::DrawIfStale() {
    FollowDevicePixelRatio();
    if (!m_stale || m_surface.IsNull())
        return;
    m_stale = false;
    OnDraw(m_surface);
}

const platform::Surface& CCorvaneView::WindowSurface() {
    HoldSurface();
    DrawIfStale();
    return m_surface;
}

void CCorvaneView::OnDraw(platform::Surface& target) {
    OffscreenBuffer buffer(target, rect(), m_host.PaintSpare());
    platform::Surface* surface = buffer.GetSurface();
    if (surface == nullptr)
        return;
    DrawTable(*surface, rect(), m_doc, m_host.Images());
    buffer.Finish();
}

void CCorvaneView::paintEvent(QPaintEvent* event) {
    // A window moved to a screen of another ratio is painted whole, at the new ratio.
    DrawIfStale();
    // A view without a surface of its own draws the table into the shared spare.
    const platform::Surface* shown = &m_surface;
    if (m_surface.IsNull()) {
        platform::Surface& spare = m_host.PaintSpare();
        if (spare.Width() != width() || spare.Height() != height() ||
            spare.Ratio() != m_host.Images().DevicePixelRatio())
            spare = platform::Surface(width(), height(), m_host.Images().DevicePixelRatio());
        // Only what is shown is drawn: a window under others shows a few strips of its table.
        const QRegion& region = event->region();
        if (region.rectCount() <= MOST_STRIPS_DRAWN_APART) {
            for (const QRect& r : region)
                DrawTable(spare, r, m_doc, m_host.Images());
        } else {
            DrawTable(spare, region.boundingRect(), m_doc, m_host.Images());
        }
        shown = &spare;
    }
    QPainter painter(this);
    // Between the built-in ratios (1.25, say) the next sharper surface is scaled down.
    if (devicePixelRatioF() != shown->Ratio())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& r : event->region())
        painter.drawImage(r, shown->Image(), shown->DeviceRect(r));
    if (m_cursor.IsShown())
        m_cursor.Paint(painter, m_doc, Metrics());
}

void CCorvaneView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A surface always matches the client area; the table keeps its place.
    m_hint.Discard();
    m_stale = true;
    if (m_surface.IsNull())
        return;
    m_surface = platform::Surface(width(), height(), m_host.Images().DevicePixelRatio());
    if (isVisible())
        DrawIfStale();
}

void CCorvaneView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    DrawIfStale();
}

void CCorvaneView::FollowDevicePixelRatio() {
    // A drag or a glide ends at the ratio it began with; the next paint catches up.
    if (!m_dragImage.IsNull())
        return;
    m_host.UseDevicePixelRatio(devicePixelRatioF());
    const double ratio = m_host.Images().DevicePixelRatio();
    // A view without a surface of its own takes the ratio when it holds one again.
    if (m_surface.IsNull() || m_surface.Ratio() == ratio)
        return;
    m_surface = platform::Surface(width(), height(), ratio);
    m_hint.Discard();
    m_stale = true;
}

void CCorvaneView::RedrawAfterFractionalGlide() {
    // At a ratio such as 1.5 the device pixels of a moved picture may fall one pixel off
    // those of the table beneath; a fresh draw puts every seam right once the step is done.
    const double ratio = m_surface.Ratio();
    if (ratio != static_cast<int>(ratio))
        MarkStale();
}

void CCorvaneView::Show(const TouchedArea& area) {
    if (area.count == 0)
        return;
    QRegion region;
    for (int i = 0; i < area.count; ++i)
        region += area.rects[i];
    // At once: an animation runs inside one event and must be seen step by step.
    repaint(region);
    FollowCursor();
}

void CCorvaneView::MoveImage(QPoint q) {
    Show(MoveDragImage(m_dragImage, m_surface, m_lastPoint, q));
}

void CCorvaneView::EndImage(QPoint q) {
    Show(EndDragImage(m_dragImage, m_surface, m_lastPoint, q));
}

void CCorvaneView::SetDragging(bool value) {
    m_dragging = value;
    m_host.DragStateChanged();
}

// --- dragging ----------------------------------------------------------------------------

void CCorvaneView::mousePressEvent(QMouseEvent* event) {
    m_cursor.Hide();
    FollowCursor();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
}

void CCorvaneView::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        MoveImage(event->position().toPoint());
}

void CCorvaneView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->position().toPoint());
}

void CCorvaneView::OnLButtonDown(QPoint p) {
    if (m_dragging)
        return;
    // The drag image lifts its background from the surface.
    EndHint();
    int pile = -1;
    int index = -1;
    if (!HitTest(m_doc, Metrics(), p.x(), p.y(), pile, index))
        return;
    // Cards never come back from a home by hand.
    if (IsHome(pile) || m_doc.TopCard(pile) == 0)
        return;
    m_pendingStep = UndoStep(pile, index, -1, -1);
    if (!BuildDragImage(m_doc, m_host.Images(), m_pendingStep, m_dragImage))
        return;
    HoldSurface();
    DrawIfStale();
    if (m_host.Record().m_sound != 0)
        m_host.PlayGameSound(SoundId::PickUp);
    // The press itself holds the pointer for this widget until the release.
    m_lastPoint = p;
    SetDragging(true);
}

void CCorvaneView::OnLButtonUp(QPoint p) {
    if (!m_dragging)
        return;
    SetDragging(false);
    EndImage(p);

    Drop(FindDestination(p));
}

void CCorvaneView::Drop(bool found) {
    std::string message;
    if (found && m_doc.IsValidMove(m_pendingStep, &message))
        DropSucceeded();
    else
        DropFailed(found, message);
    m_lastPoint = QPoint(0, 0);
}

bool CCorvaneView::FindDestination(QPoint p) {
    const CardMetrics metrics = Metrics();
    const int x = m_dragImage.x;
    const int y = m_dragImage.y;
    // The corners of one card, whatever the image holds; the first allowed one wins, and
    // otherwise the last pile hit stays the destination.
    const QPoint corners[] = {
        {x, y}, {x + metrics.W, y}, {x + metrics.W, y + metrics.H}, {x, y + metrics.H}};
    bool found = false;
    for (const QPoint& corner : corners) {
        HitTest(m_doc, metrics, corner.x(), corner.y(), m_pendingStep.m_toPile,
                m_pendingStep.m_toIndex);
        if (m_doc.IsValidMove(m_pendingStep)) {
            found = true;
            break;
        }
    }
    if (!found)
        found =
            HitTest(m_doc, metrics, p.x(), p.y(), m_pendingStep.m_toPile, m_pendingStep.m_toIndex);
    // Cards land on top of a column or home, wherever over it they were let go.
    if (IsColumn(m_pendingStep.m_toPile) || IsHome(m_pendingStep.m_toPile)) {
        m_pendingStep.m_toIndex = m_doc.PileCount(m_pendingStep.m_toPile);
        found = true;
    }
    return found;
}

void CCorvaneView::DropSucceeded() {
    // This view is told of the move like every other one, and lands its image then.
    m_landing = true;
    m_doc.PlayMove(m_pendingStep);
    m_landing = false;
    if (m_host.Record().m_sound != 0)
        m_host.PlayGameSound(SoundId::Drop);
    m_doc.AutoPlay();
    if (m_doc.IsWon()) {
        SetStatus(WINNER);
        RunWonGameAction();
    } else {
        SetStatus(READY);
    }
}

void CCorvaneView::LandDrop(const UndoStep& step) {
    m_lastPoint = QPoint(m_dragImage.x, m_dragImage.y);
    MoveImage(PointOf(Metrics(), step.m_toPile, step.m_toIndex));
    FreeDragImage(m_dragImage);
    RedrawAfterFractionalGlide();
}

void CCorvaneView::DropFailed(bool found, const std::string& message) {
    if (!found)
        SetStatus(NO_DESTINATION);
    else if (m_pendingStep.m_toPile == m_pendingStep.m_fromPile)
        SetStatus(READY);
    else
        SetStatus(message);
    m_lastPoint = QPoint(m_dragImage.x, m_dragImage.y);
    MoveImage(QPoint(m_dragImage.originX, m_dragImage.originY));
    FreeDragImage(m_dragImage);
    RedrawAfterFractionalGlide();
}

void CCorvaneView::SetStatus(const std::string& text) {
    m_host.SetStatusText(text);
    if (text != READY)
        m_announcer.Say(text);
}

void CCorvaneView::RunWonGameAction() {
    const int action = m_host.Record().m_autoCloseAction;
    if (action != AUTO_CLOSE && action != CLOSE_AND_BEGIN_NEW)
        return;
    // Closing destroys this view, which is still inside its mouse handler: close once
    // the release has been handled. The call is dropped if the view goes first.
    QMetaObject::invokeMethod(
        this,
        [this, action] {
            ViewHost& host = m_host;
            m_doc.OnAbortGame();  // a won game closes without a question
            if (action == CLOSE_AND_BEGIN_NEW)
                host.BeginNewGame();
        },
        Qt::QueuedConnection);
}

// --- keyboard play and double-click ---------------------------------------------------

void CCorvaneView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (m_dragging || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const KeyboardCursor::Result result = m_cursor.OnKey(event->key(), m_doc, Metrics());
    switch (result.action) {
        case KeyboardCursor::Action::None:
            QWidget::keyPressEvent(event);
            return;
        case KeyboardCursor::Action::Moved:
            break;
        case KeyboardCursor::Action::PickedUp:
            if (m_host.Record().m_sound != 0)
                m_host.PlayGameSound(SoundId::PickUp);
            break;
        case KeyboardCursor::Action::PutBack:
            m_announcer.Say("Put back");
            break;
        case KeyboardCursor::Action::Drop:
            DropFromSource(result.step);
            break;
        case KeyboardCursor::Action::SendHome:
            SendHome(m_cursor.Pile());
            break;
    }
    FollowCursor();
}

void CCorvaneView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press before it has picked the card up and its release put it back; this one
    // starts no drag of its own.
    if (event->button() != Qt::LeftButton || m_dragging)
        return;
    int pile = -1;
    int index = -1;
    const QPoint p = event->position().toPoint();
    if (HitTest(m_doc, Metrics(), p.x(), p.y(), pile, index))
        SendHome(pile);
}

void CCorvaneView::SendHome(PileId pile) {
    UndoStep step;
    if (FindSendHomeStep(m_doc, pile, step))
        DropFromSource(step);
}

void CCorvaneView::DropFromSource(const UndoStep& step) {
    // The drag image lifts its background from the surface.
    EndHint();
    m_pendingStep = step;
    if (!BuildDragImage(m_doc, m_host.Images(), m_pendingStep, m_dragImage))
        return;
    HoldSurface();
    DrawIfStale();
    Drop(true);
}

void CCorvaneView::FollowCursor() {
    // Drags and glides call this at every step; with the cursor hidden there is nothing to do.
    if (!m_cursor.IsShown() && m_cursorFrames.isEmpty())
        return;
    const QRegion frames = m_cursor.Frames(m_doc, Metrics());
    if (frames != m_cursorFrames) {
        update(frames | m_cursorFrames);
        m_cursorFrames = frames;
    }
    m_announcer.FollowCursor(m_cursor);
}

// --- history and auto-play --------------------------------------------------------------

void CCorvaneView::OnEditUndo() {
    if (m_dragging)
        return;
    m_doc.UndoUnit();
}

void CCorvaneView::OnEditRedo() {
    if (m_dragging)
        return;
    m_doc.RedoUnit();
}

void CCorvaneView::OnStartOver() {
    if (m_dragging)
        return;
    m_doc.StartOver();
}

bool CCorvaneView::AnimateStep(const UndoStep& step) {
    const int steps = m_host.Record().m_autoPlayAnim != 0 ? 10 : 1;
    FollowDevicePixelRatio();
    if (!BuildDragImage(m_doc, m_host.Images(), step, m_dragImage))
        return false;
    // The glide lifts its background from the surface.
    EndHint();
    HoldSurface();
    DrawIfStale();
    const CardMetrics metrics = Metrics();
    const QPoint s = PointOf(metrics, step.m_fromPile, step.m_fromIndex);
    const QPoint t = PointOf(metrics, step.m_toPile, step.m_toIndex);
    m_lastPoint = s;
    for (const QPoint& c : GlidePoints(s, t, steps))
        MoveImage(c);
    // The truncated steps may fall short; this lands the image exactly.
    EndImage(t);
    FreeDragImage(m_dragImage);
    RedrawAfterFractionalGlide();
    return true;
}

// --- hint ---------------------------------------------------------------------------------

bool CCorvaneView::ShowHint(const UndoStep& step) {
    if (m_dragging)
        return false;
    HoldSurface();
    DrawIfStale();
    const CardMetrics metrics = Metrics();
    const int toIndex = IsColumn(step.m_toPile) ? std::max(step.m_toIndex - 1, 0) : 0;
    const QRegion region =
        m_hint.Show(m_surface, {CardsRect(metrics, m_doc, step.m_fromPile, step.m_fromIndex),
                                CardsRect(metrics, m_doc, step.m_toPile, toIndex)});
    repaint(region);
    m_hintTimer.start();
    return true;
}

void CCorvaneView::SetHintDuration(std::chrono::milliseconds duration) {
    m_hintTimer.setInterval(duration);
}

void CCorvaneView::EndHint() {
    m_hintTimer.stop();
    const QRegion region = m_hint.Restore(m_surface);
    if (!region.isEmpty())
        repaint(region);
}
