// The view's core: construction, what its document tells it, the history commands and
// the status road. Painting, dragging, keys and glides live in CCorvaneView*.cpp.
#include "view/CCorvaneView.h"

#include "game/CCorvaneDoc.h"
#include "view/CardImageSet.h"
#include "view/PileAccessible.h"
#include "view/StatusSentences.h"
#include "view/ViewHost.h"

CCorvaneView::CCorvaneView(CCorvaneDoc& doc, ViewHost& host, QWidget* parent)
    : QWidget(parent),
      m_doc(doc),
      m_host(host),
      m_announcer(*this, doc),
      m_deck([this] { Invalidate(); }, [this](const std::string& text) { SetStatus(text); }) {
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

CardMetrics CCorvaneView::Metrics() const {
    const CardImageSet& images = Images();
    return {images.CardWidth(), images.CardHeight()};
}

void CCorvaneView::OnInitialUpdate() {
    // A view outside a game window has no game to set up yet.
    if (parentWidget() == nullptr)
        return;
    // The opening auto-play is not glided: the window shows the table it leaves.
    m_glides = false;
    m_doc.AutoPlay();
    m_glides = true;
    OnUpdate(nullptr);
}

void CCorvaneView::OnUpdate(const platform::UpdateHint* hint) {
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

void CCorvaneView::SetStatus(const std::string& text) {
    m_host.SetStatusText(text);
    // Told as the status bar shows it, in the player's language.
    if (text != READY)
        m_announcer.Say(ShownStatus(text).toStdString());
}

void CCorvaneView::SetDragging(bool value) {
    m_dragging = value;
    m_host.DragStateChanged();
}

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
