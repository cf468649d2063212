#pragma once

#include <chrono>
#include <string>

#include <QPoint>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "game/UndoStep.h"
#include "platform/Surface.h"
#include "platform/core/Document.h"
#include "view/AccessibleTable.h"
#include "view/DragImage.h"
#include "view/HintHighlight.h"
#include "view/KeyboardCursor.h"
#include "view/PilePosition.h"
#include "view/TableAnnouncer.h"
#include "view/WindowDeck.h"

class CCorvaneDoc;
class ViewHost;

// The table of one game in its child window: paints it, lets the player drag cards with
// the left button or move them with the keys of its KeyboardCursor, sends a card home on a
// double-click, and glides every step of play as its document tells it. Its
// TableAnnouncer tells a screen reader what happens.
//
// Owns its window surface (what the window shows, kept the size of the client area, at the
// device pixel ratio of the pictures), its drag image and the move being dragged. Only the
// views drawn or dragged in last keep their surface between paints (see HoldSurface); the
// others draw the table when painted. Reaches the game through its document (rules, moves,
// history) and the application through its ViewHost (settings, images, status text, sounds,
// placement, New Game). Attaches itself to the document on construction and detaches on
// destruction, so it must go before its document does. While a hint is shown, it also keeps what
// the hint's highlight covers. A screen reader reads it through AccessibleTable.
//
// Its work is spread by job: CCorvaneView.cpp (set-up, updates, history, status),
// CCorvaneViewSurface.cpp (kept surfaces, drawing, painting), CCorvaneViewDrag.cpp (the
// mouse's drag and every drop), CCorvaneViewKeys.cpp (keys, double-click) and
// CCorvaneViewGlide.cpp (glides, landing, hint).
class CCorvaneView : public QWidget, public platform::CView, public AccessibleTable {
    Q_OBJECT

  public:
    CCorvaneView(CCorvaneDoc& doc, ViewHost& host, QWidget* parent = nullptr);
    ~CCorvaneView() override;

    CCorvaneDoc& GetDocument() const override { return m_doc; }

    // Once the game is in place: runs the opening auto-play without gliding and paints the
    // table. Without a parent frame it does nothing.
    virtual void OnInitialUpdate();
    // Every step of play is told here before it is carried out, whichever view made it:
    // an UndoStep is glided from its source (the view's own drop lands where it was let
    // go), anything else this view cannot glide is drawn once the step is done. No hint
    // repaints everything at once.
    void OnUpdate(const platform::UpdateHint* hint) override;
    // Paints the whole table onto target through an off-screen buffer.
    virtual void OnDraw(platform::Surface& target);

    // Commands the shell routes here. While a drag is under way they do nothing.
    void OnEditUndo();
    void OnEditRedo();
    void OnStartOver();
    bool IsDragging() const { return m_dragging; }
    // A move made for the player (Show Me), as a key's drop makes it: gliding from its
    // source, with its sound, auto-play and the win after it.
    void PlayShownMove(const UndoStep& step) { DropFromSource(step); }

    // Glides the cards of a step from its source to its destination, while they are still
    // at the source. False when there is nothing to pick up there.
    bool AnimateStep(const UndoStep& step);
    // Marks the cards a step would take and the place it would put them, for the hint's
    // duration; nothing moves. False while a drag is under way.
    bool ShowHint(const UndoStep& step);
    static constexpr std::chrono::milliseconds HINT_DURATION{1000};
    void SetHintDuration(std::chrono::milliseconds duration);
    // The one way a sentence reaches the status bar: the screen reader hears it too
    // ("Ready" only clears the pane).
    void SetStatus(const std::string& text);

    // What the window shows; a table still waiting for its full draw is drawn first.
    // The keyboard frames are painted over it, not into it.
    const platform::Surface& WindowSurface();

    CardMetrics Metrics() const override;
    const KeyboardCursor& Cursor() const override { return m_cursor; }
    const TableAnnouncer& Announcer() const override { return m_announcer; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // What the status bar shows when nothing is to be said; it is not announced.
    static constexpr const char* READY = "Ready";

    void Invalidate();
    // The surface is drawn anew before it is next read or painted.
    void MarkStale();
    void HoldSurface();
    void ReleaseSurface();
    void DrawIfStale();
    // The surface and the pictures at the ratio of the screen the window is on.
    void FollowDevicePixelRatio();
    // The pictures and card size of this window's deck, when it has one of its own.
    void FollowDeck();
    const CardImageSet& Images() const;
    void RedrawAfterFractionalGlide();
    void Show(const TouchedArea& area);
    void MoveImage(QPoint q);
    void EndImage(QPoint q);
    void OnLButtonDown(QPoint p);
    void OnLButtonUp(QPoint p);
    // Sets the pending step's destination from where the image was let go; false when
    // no pile is there.
    bool FindDestination(QPoint p);
    // Where a drag's release and a key's drop meet: m_pendingStep is checked and played
    // or refused, with the drag image over the cards' source or wherever it was let go.
    void Drop(bool found);
    // The keys' moves and the double-click's take their cards where they lie.
    void DropFromSource(const UndoStep& step);
    void SendHome(PileId pile);
    void FollowCursor();
    void DropSucceeded();
    // The view's own move, as it is told of it: the image goes from where it was let go
    // to its place.
    void LandDrop(const UndoStep& step);
    void DropFailed(bool found, const std::string& message);
    void SetDragging(bool dragging);
    void EndHint();

    CCorvaneDoc& m_doc;
    ViewHost& m_host;
    platform::Surface m_surface;  // null while the view keeps none
    // A hidden window draws its table once, when it is shown or its surface is read, rather
    // than on every resize and update before that.
    bool m_stale = false;

    bool m_dragging = false;
    UndoStep m_pendingStep;
    DragImage m_dragImage;
    QPoint m_lastPoint;
    bool m_landing = false;  // this view's drop is being played
    bool m_glides = true;    // off for the opening auto-play

    HintHighlight m_hint;
    QTimer m_hintTimer;

    KeyboardCursor m_cursor;
    QRegion m_cursorFrames;  // what the frames covered when last shown
    TableAnnouncer m_announcer;
    WindowDeck m_deck;
};
