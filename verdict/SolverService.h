#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "game/solver/Solver.h"
#include "platform/core/Document.h"
#include "verdict/Hint.h"
#include "verdict/SolverWorker.h"
#include "verdict/VerdictTracker.h"

class CCorvaneDoc;

// The live verdict of one game: whether its table can still be won, and the winning line
// when it can. Attached to the game's document like a view, it hears of every change to
// the table (deal, restore, move, auto-play, undo, redo, start over) through the document's
// one update call, and once the change is complete it has the new table decided on its
// worker thread. Answers come back to this object's thread by a queued call, each tagged
// with the number of the request it answers: only the newest request's answer is taken.
//
// The worker's winning lines come without detours (LineCleaning.h), and the tracker follows
// each along its tables, so the hints of a game walk one line to the win.
//
// While disabled it asks nothing and cancels what it had asked, unless a hint waits for an
// answer. It must go before its document does.
class SolverService : public QObject, public platform::CView {
    Q_OBJECT
  public:
    SolverService(CCorvaneDoc& doc, SolveFunction solve, QObject* parent = nullptr);
    ~SolverService() override;

    void SetEnabled(bool enabled);
    bool Enabled() const { return m_enabled; }

    // What is known of the current table.
    const VerdictTracker::Assessment& Current() const { return m_current; }
    // The verdict pane's text: "Winnable", "Not winnable", "Lost at move N", "Thinking…"
    // or "Unknown".
    QString Text() const;
    // The Hint command. The hint is sent by HintFound: at once when what is known of the
    // table decides it (the next move of the line followed is a lookup), or else "Still
    // thinking…" at once and the hint when the worker has decided, unless the table has
    // changed by then.
    void AskHint(bool autoPlayOn);
    // Keeps the worker deciding the tables while the pane is off (Show Me reads Current()).
    void SetWanted(bool wanted);
    // Whether the player's move would turn the game, winnable now, into a lost one: known at
    // once when a winning line passes the table it leaves, else decided on a thread of its
    // own within SolverLimits::WAIT_FOR_LOSING_MOVE; an undecided answer lets it through.
    bool WouldLose(const UndoStep& step);
    // "Warn Before Losing Moves": the sentence that refuses a move that would lose, or empty.
    // The same move dropped again on the same table is let through.
    std::string LosingMoveWarning(const UndoStep& step);

    void OnUpdate(const platform::UpdateHint* hint) override;

  signals:
    // The current verdict or its text may have changed.
    void Changed();
    // A table of this game has been proven winnable for the first time, so the deal is:
    // sent at most once per game.
    void ProvenWinnable();
    // The hint asked for, or why there is none: for the status bar and the highlight.
    void HintFound(const Hint& hint);

  private:
    struct WantedHint {
        bool autoPlayOn = true;
        solver::Table table;
    };
    // Asking the worker: for the pane, or for a hint while the pane is off.
    bool Active() const { return m_enabled || m_wanted || m_hint.has_value(); }
    void ScheduleRefresh();
    // Reads the game, shows what is known and asks the worker for what is not.
    void Refresh();
    void Receive(uint64_t request, const solver::Result& result);
    void Learn(int position, const solver::Table& table, const solver::Result& result);
    // Sends the hint waited for once the verdict decides it; forgets it when the table changed.
    void AnswerHint(const solver::Table& table);

    CCorvaneDoc& m_doc;
    const SolveFunction m_solve;
    VerdictTracker m_tracker;
    VerdictTracker::Assessment m_current;
    bool m_enabled = false;
    bool m_refreshPending = false;
    bool m_provenSent = false;
    std::optional<WantedHint> m_hint;
    bool m_wanted = false;
    // The move last refused, and the table it was refused on.
    std::optional<std::pair<UndoStep, solver::Table>> m_warned;
    // The newest request, whether its answer is still awaited, and what it asked about.
    uint64_t m_request = 0;
    bool m_asking = false;
    int m_askedPosition = -1;
    solver::Table m_askedTable;
    std::unique_ptr<SolverWorker> m_worker;  // last: its thread calls back into the above
};
