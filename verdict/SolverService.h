#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "game/solver/Solver.h"
#include "platform/core/Document.h"
#include "verdict/Hint.h"
#include "verdict/LivePar.h"
#include "verdict/MoveVerdicts.h"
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
// While the table is winnable and the pane is on, a second worker finds its par (see
// LivePar.h), and a third the deal's own, which no move cancels; the pane shows the verdict at
// once and the par once it is known. With "Warn
// Before Losing Moves" on, a fourth decides the table each legal move would leave, so that a
// drop's question is a lookup.
//
// While disabled it asks nothing and cancels what it had asked, unless a hint waits for an
// answer. It must go before its document does.
class SolverService : public QObject, public platform::CView {
    Q_OBJECT
  public:
    // Without a par function no par is looked for.
    SolverService(CCorvaneDoc& doc, SolveFunction solve, ParFunction par = {},
                  QObject* parent = nullptr);
    ~SolverService() override;

    void SetEnabled(bool enabled);
    bool Enabled() const { return m_enabled; }

    // What is known of the current table.
    const VerdictTracker::Assessment& Current() const { return m_current; }
    // The verdict: "Winnable", "Not winnable", "Lost at move N", "Thinking…" or "Unknown".
    QString VerdictText() const;
    // The verdict pane's text: the verdict, a winnable one with its par once that is known
    // ("Winnable, par 28", "Winnable, par at most 31", "…, par 14 from here" after the deal's
    // own table).
    QString Text() const;
    // "Thinking…", as the pane says it (also while New Game looks for a winnable deal).
    static QString ThinkingText();
    // The Hint command. The hint is sent by HintFound: at once when what is known of the
    // table decides it (the next move of the line followed is a lookup), or else "Still
    // thinking…" at once and the hint when the worker has decided, unless the table has
    // changed by then.
    void AskHint(bool autoPlayOn);
    // Keeps the worker deciding the tables while the pane is off (Show Me reads Current()).
    void SetWanted(bool wanted);
    // Decides the tables the legal moves leave ahead, for WouldLose.
    void SetDecideMoves(bool decide);
    // Whether every legal move of the table as it stands has been decided ahead.
    bool MovesDecided() const;
    // Whether the player's move would turn the game, winnable now, into a lost one: a lookup,
    // in the winning lines known and in the moves decided ahead; a move not decided yet
    // counts as unknown and is let through.
    bool WouldLose(const UndoStep& step) const;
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
    // The par of the game's deal is proven: sent at most once per game.
    void DealParProven(int par);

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
    // Takes the par of the current table from what is known, or asks for it.
    void FollowPar(const solver::Table& table);
    void AskPar(NewestJobThread& thread, ParQuestion question);
    void ReceivePar(const solver::Table& table, const ParAnswer& answer, bool cancelled);
    // Has the moves of the current table decided ahead, when wanted and not done.
    void FollowMoves(const solver::Table& table);
    void ReceiveMove(uint64_t tag, const solver::Table& after, const solver::Result& result);
    // What was decided ahead of the table the move leaves, or null.
    const std::pair<solver::Table, solver::Result>* DecidedMove(const UndoStep& step) const;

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
    // The pars found, by table, the newest last; the current table's; the table asked about.
    const ParFunction m_par;
    std::vector<std::pair<solver::Table, ParAnswer>> m_pars;
    std::optional<ParAnswer> m_currentPar;
    std::optional<solver::Table> m_parAsked;
    // The deal's own table, as dealt and auto-played, and whether its par was asked for.
    std::optional<solver::Table> m_dealTable;
    bool m_dealParAsked = false;
    bool m_dealParSent = false;
    // The moves decided ahead: for which table, how many, the verdicts so far.
    bool m_decideMoves = false;
    uint64_t m_movesTag = 0;
    std::optional<solver::Table> m_movesTable;
    size_t m_movesWanted = 0;
    std::vector<std::pair<solver::Table, solver::Result>> m_moveVerdicts;
    // Last: their threads call back into the above.
    std::unique_ptr<SolverWorker> m_worker;
    std::unique_ptr<NewestJobThread> m_parThread;
    std::unique_ptr<NewestJobThread> m_dealParThread;
    std::unique_ptr<MoveVerdicts> m_moves;
};
