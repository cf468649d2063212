#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "game/solver/Solver.h"
#include "platform/core/Document.h"
#include "view/SolverWorker.h"
#include "view/VerdictTracker.h"

class CCorvaneDoc;

// The live verdict of one game: whether its table can still be won, and the winning line
// when it can. Attached to the game's document like a view, it hears of every change to
// the table (deal, restore, move, auto-play, undo, redo, start over) through the document's
// one update call, and once the change is complete it has the new table decided on its
// worker thread. Answers come back to this object's thread by a queued call, each tagged
// with the number of the request it answers: only the newest request's answer is taken.
//
// While disabled it asks nothing and cancels what it had asked. It must go before its
// document does.
class SolverService : public QObject, public platform::CView {
    Q_OBJECT
  public:
    // The live search takes the solver's own limits; a decision wanted at once, smaller ones.
    static constexpr solver::Limits LIVE_LIMITS{};
    static constexpr solver::Limits AT_ONCE_LIMITS{200'000, 64};

    SolverService(CCorvaneDoc& doc, SolveFunction solve, QObject* parent = nullptr);
    ~SolverService() override;

    void SetEnabled(bool enabled);
    bool Enabled() const { return m_enabled; }

    // What is known of the current table.
    const VerdictTracker::Assessment& Current() const { return m_current; }
    // The verdict pane's text: "Winnable", "Not winnable", "Lost at move N", "Thinking…"
    // or "Unknown".
    QString Text() const;
    // Decides what is still open about the current table on this thread, each table within
    // AT_ONCE_LIMITS and all within a tenth of a second, for an answer the player is waiting
    // for. What is left undecided stays with the worker.
    void DecideNow();

    void OnUpdate(const platform::UpdateHint* hint) override;

  signals:
    // The current verdict or its text may have changed.
    void Changed();
    // A table of this game has been proven winnable for the first time, so the deal is:
    // sent at most once per game.
    void ProvenWinnable();

  private:
    void ScheduleRefresh();
    // Reads the game, shows what is known and asks the worker for what is not.
    void Refresh();
    void Receive(uint64_t request, const solver::Result& result);
    void Learn(int position, const solver::Table& table, const solver::Result& result);

    CCorvaneDoc& m_doc;
    const SolveFunction m_solve;
    VerdictTracker m_tracker;
    VerdictTracker::Assessment m_current;
    bool m_enabled = false;
    bool m_refreshPending = false;
    bool m_provenSent = false;
    // The newest request, whether its answer is still awaited, and what it asked about.
    uint64_t m_request = 0;
    bool m_asking = false;
    int m_askedPosition = -1;
    solver::Table m_askedTable;
    std::unique_ptr<SolverWorker> m_worker;  // last: its thread calls back into the above
};
