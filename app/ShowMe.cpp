/*
 * Plays a winning line on a timer: Start makes the object and takes the first step at once, and
 * each tick then takes another until Stop. The solver is asked for verdicts from construction to
 * Stop, and an event filter on the whole application catches the user's key or mouse press.
 */
#include "app/ShowMe.h"

#include <QCoreApplication>
#include <QEvent>

#include "game/AppRecord.h"
#include "game/CCorvaneDoc.h"
#include "persistence/GameLogRecorder.h"
#include "verdict/Hint.h"
#include "verdict/SolverService.h"
#include "view/CCorvaneView.h"
#include "view/HintSentence.h"

ShowMe* ShowMe::Start(CCorvaneView& view, SolverService& solver, const AppRecord& record,
                      std::chrono::milliseconds step, persistence::GameLogRecorder* log) {
    if (view.IsDragging())
        return nullptr;
    for (ShowMe* running : view.findChildren<ShowMe*>(Qt::FindDirectChildrenOnly)) {
        // A stopped object stays a child of the view until its deferred deletion, so it must not
        // count as running.
        if (!running->m_stopped) {
            running->Stop();
            return nullptr;
        }
    }
    auto* showMe = new ShowMe(view, solver, record, step, log);
    if (!showMe->Step())
        return nullptr;  // it has said why and deleted itself
    return showMe;
}

ShowMe::ShowMe(CCorvaneView& view, SolverService& solver, const AppRecord& record,
               std::chrono::milliseconds step, persistence::GameLogRecorder* log)
    : QObject(&view), m_view(view), m_solver(solver), m_record(record), m_log(log) {
    m_solver.SetWanted(true);
    m_timer.setInterval(step);
    connect(&m_timer, &QTimer::timeout, this, [this] { Step(); });
    m_timer.start();
    QCoreApplication::instance()->installEventFilter(this);
}

// Covers the case where the view deletes its child before Stop has run.
ShowMe::~ShowMe() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// Runs once only, and defers the deletion because Step and eventFilter call it from inside this
// object.
void ShowMe::Stop() {
    if (m_stopped)
        return;
    m_stopped = true;
    m_timer.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    m_solver.SetWanted(false);
    deleteLater();
}

bool ShowMe::Step() {
    const CCorvaneDoc& doc = m_view.GetDocument();
    if (doc.IsWon()) {
        Stop();
        return false;
    }
    const VerdictTracker::Assessment& known = m_solver.Current();
    if (!DecidesHint(known))
        return true;  // the worker is deciding the table: the next tick looks again
    const Hint hint = FindHint(doc, known, m_record.m_autoPlay != 0);
    if (!hint.move || m_view.IsDragging()) {
        m_view.SetStatus(HintSentence(hint).toStdString());
        Stop();
        return false;
    }
    if (m_log)
        m_log->ShowMeMoves(doc);
    m_view.PlayShownMove(*hint.move);
    // Ends the showing with the winning move itself instead of a tick later.
    if (doc.IsWon()) {
        Stop();
        return false;
    }
    return true;
}

// The press is only observed and still passed on, so it also does its usual work.
bool ShowMe::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
            Stop();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
