#include "verdict/SolverService.h"

#include <algorithm>

#include "game/CCorvaneDoc.h"
#include "game/MoveNumber.h"
#include "verdict/LineCleaning.h"
#include "verdict/SolverLimits.h"

namespace {

// The pars kept for the tables a game has shown, so that an undo finds its par again.
constexpr size_t KEPT_PARS = 256;

}  // namespace

SolverService::SolverService(CCorvaneDoc& doc, SolveFunction solve, ParFunction par,
                             QObject* parent)
    : QObject(parent), m_doc(doc), m_solve(std::move(solve)), m_par(std::move(par)) {
    m_worker = std::make_unique<SolverWorker>(
        CleaningLines(m_solve), SolverLimits::LIVE,
        [this](uint64_t request, solver::Result result) {
            QMetaObject::invokeMethod(
                this, [this, request, result] { Receive(request, result); }, Qt::QueuedConnection);
        });
    m_parThread = std::make_unique<NewestJobThread>();
    m_dealParThread = std::make_unique<NewestJobThread>();
    m_moves = std::make_unique<MoveVerdicts>(
        CleaningLines(m_solve), SolverLimits::LOSING_MOVE,
        [this](uint64_t tag, const solver::Table& after, const solver::Result& result) {
            QMetaObject::invokeMethod(
                this, [this, tag, after, result] { ReceiveMove(tag, after, result); },
                Qt::QueuedConnection);
        });
    m_doc.AddView(this);
}

SolverService::~SolverService() {
    // The workers' threads end first; answers they had already sent die with this object.
    m_moves.reset();
    m_dealParThread.reset();
    m_parThread.reset();
    m_worker.reset();
    m_doc.RemoveView(this);
}

void SolverService::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_enabled) {
        // A game being set up (dealt, auto-played, restored) is read once it is complete.
        ScheduleRefresh();
        return;
    }
    // What is known stays known; what was shown may be out of date when the pane is back.
    m_current = VerdictTracker::Assessment{};
    m_hint.reset();
    ++m_request;
    m_asking = false;
    m_worker->Cancel();
    m_parAsked.reset();
    m_parThread->Cancel();
    m_dealParAsked = false;
    m_dealParThread->Cancel();
    m_movesTable.reset();
    m_moves->Cancel();
}

void SolverService::OnUpdate(const platform::UpdateHint* /*hint*/) {
    // Steps are told before they are carried out, and a drop or an undo sends several:
    // the table is read once the whole change is done.
    ScheduleRefresh();
}

void SolverService::ScheduleRefresh() {
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshPending = false;
            if (Active())
                Refresh();
        },
        Qt::QueuedConnection);
}

void SolverService::Refresh() {
    m_current = m_tracker.Assess(m_doc);
    const solver::Table table = solver::TableOf(m_doc);
    FollowPar(table);
    FollowMoves(table);
    if (m_hint)
        AnswerHint(table);
    if (!Active()) {
        ++m_request;
        m_asking = false;
        m_worker->Cancel();
        emit Changed();
        return;
    }
    // A repaint tells of a change too: the search under way goes on while it is still the
    // one wanted; any other is no longer wanted.
    const bool searching = m_current.need && m_asking && *m_current.need == m_askedPosition &&
                           m_current.needTable.piles == m_askedTable.piles;
    if (!searching) {
        ++m_request;
        m_asking = m_current.need.has_value();
        if (m_asking) {
            m_askedPosition = *m_current.need;
            m_askedTable = m_current.needTable;
            m_worker->Post(m_request, m_askedTable);
        } else {
            m_worker->Cancel();
        }
    }
    emit Changed();
}

void SolverService::Receive(uint64_t request, const solver::Result& result) {
    if (request != m_request || !Active())
        return;
    m_asking = false;
    Learn(m_askedPosition, m_askedTable, result);
    Refresh();
}

void SolverService::Learn(int position, const solver::Table& table, const solver::Result& result) {
    m_tracker.Remember(position, table, result);
    if (m_tracker.EverWinnable() && !m_provenSent) {
        m_provenSent = true;
        emit ProvenWinnable();
    }
}

void SolverService::AskHint(bool autoPlayOn) {
    m_hint = WantedHint{autoPlayOn, solver::TableOf(m_doc)};
    // Told before the worker is asked, so its answer always comes after.
    if (!DecidesHint(m_tracker.Assess(m_doc)))
        emit HintFound(FindHint(m_doc, VerdictTracker::Assessment{}, autoPlayOn));
    Refresh();
}

const std::pair<solver::Table, solver::Result>* SolverService::DecidedMove(
    const UndoStep& step) const {
    const solver::Table table = solver::TableOf(m_doc);
    if (!m_movesTable || m_movesTable->piles != table.piles)
        return nullptr;
    const std::optional<solver::Table> after = TableAfter(table, step);
    if (!after)
        return nullptr;
    const auto decided =
        std::find_if(m_moveVerdicts.begin(), m_moveVerdicts.end(),
                     [&](const auto& known) { return known.first.piles == after->piles; });
    return decided != m_moveVerdicts.end() ? &*decided : nullptr;
}

bool SolverService::WouldLose(const UndoStep& step) const {
    if (m_tracker.Assess(m_doc).state != VerdictTracker::State::Winnable)
        return false;
    const std::optional<solver::Table> after = TableAfter(solver::TableOf(m_doc), step);
    if (!after || m_tracker.Lines().From(*after))
        return false;
    const auto* decided = DecidedMove(step);
    return decided && decided->second.verdict == solver::Verdict::NotWinnable;
}

void SolverService::SetDecideMoves(bool decide) {
    m_decideMoves = decide;
    if (!decide) {
        m_movesTable.reset();
        m_moves->Cancel();
    }
    ScheduleRefresh();
}

bool SolverService::MovesDecided() const {
    return m_movesTable && m_movesTable->piles == solver::TableOf(m_doc).piles &&
           m_moveVerdicts.size() == m_movesWanted;
}

void SolverService::FollowMoves(const solver::Table& table) {
    const bool wanted =
        m_decideMoves && Active() && m_current.state == VerdictTracker::State::Winnable;
    if (!wanted || (m_movesTable && m_movesTable->piles == table.piles))
        return;
    m_movesTable = table;
    m_moveVerdicts.clear();
    std::vector<solver::Table> tables = TablesAfterMoves(table);
    // The tables a known winning line passes need no search.
    std::erase_if(tables, [this](const solver::Table& after) {
        return m_tracker.Lines().From(after).has_value();
    });
    m_movesWanted = tables.size();
    m_moves->Decide(++m_movesTag, std::move(tables));
}

void SolverService::ReceiveMove(uint64_t tag, const solver::Table& after,
                                const solver::Result& result) {
    if (tag != m_movesTag || !m_movesTable)
        return;
    m_moveVerdicts.emplace_back(after, result);
}

void SolverService::FollowPar(const solver::Table& table) {
    m_currentPar.reset();
    if (!m_par || !m_enabled || m_current.state != VerdictTracker::State::Winnable ||
        m_current.line.empty())
        return;
    const auto known = std::find_if(m_pars.rbegin(), m_pars.rend(), [&](const auto& par) {
        return par.first.piles == table.piles;
    });
    if (known != m_pars.rend()) {
        m_currentPar = known->second;
        return;
    }
    if (!m_dealTable)
        m_dealTable = solver::DealtTable(m_doc.GameNumber());
    // The deal's own table is searched on a thread of its own, which no move cancels: the
    // log wants the deal's par even when the player moves on before it is proven.
    const bool deal = table.piles == m_dealTable->piles;
    if (deal ? m_dealParAsked : m_parAsked && m_parAsked->piles == table.piles)
        return;
    if (deal)
        m_dealParAsked = true;
    else
        m_parAsked = table;
    AskPar(deal ? *m_dealParThread : *m_parThread,
           ParQuestion{m_doc.GameNumber(), table, m_current.line});
}

void SolverService::AskPar(NewestJobThread& thread, ParQuestion question) {
    thread.Post(
        [this, question = std::move(question), find = m_par](const std::atomic<bool>* cancel) {
            const ParAnswer answer = find(question, cancel);
            const bool cancelled = cancel->load();
            QMetaObject::invokeMethod(
                this,
                [this, table = question.table, answer, cancelled] {
                    ReceivePar(table, answer, cancelled);
                },
                Qt::QueuedConnection);
        });
}

void SolverService::ReceivePar(const solver::Table& table, const ParAnswer& answer,
                               bool cancelled) {
    if (m_parAsked && m_parAsked->piles == table.piles)
        m_parAsked.reset();
    if (answer.dealPar && !m_dealParSent) {
        m_dealParSent = true;
        emit DealParProven(*answer.dealPar);
    }
    // A search cut short by a newer table is asked again when its table comes back.
    if (cancelled)
        return;
    if (m_pars.size() >= KEPT_PARS)
        m_pars.erase(m_pars.begin());
    m_pars.emplace_back(table, answer);
    if (m_enabled && solver::TableOf(m_doc).piles == table.piles) {
        m_currentPar = answer;
        emit Changed();
    }
}

std::string SolverService::LosingMoveWarning(const UndoStep& step) {
    solver::Table table = solver::TableOf(m_doc);
    const bool again = m_warned && m_warned->first == step && m_warned->second.piles == table.piles;
    m_warned.reset();
    if (again || !WouldLose(step)) {
        // The line found ahead for the move made serves the hints from its table; the lines of
        // the moves not made are left out, so that the line the hints follow stays the same.
        const auto* decided = DecidedMove(step);
        if (decided && decided->second.verdict == solver::Verdict::Winnable &&
            !m_tracker.Lines().From(decided->first))
            m_tracker.RememberLine(decided->first, decided->second.moves);
        return {};
    }
    m_warned.emplace(step, std::move(table));
    return tr("That move would lose the game: drop it again to make it anyway.").toStdString();
}

void SolverService::SetWanted(bool wanted) {
    m_wanted = wanted;
    ScheduleRefresh();
}

void SolverService::AnswerHint(const solver::Table& table) {
    if (table.piles != m_hint->table.piles) {
        m_hint.reset();
        return;
    }
    if (!DecidesHint(m_current))
        return;
    const bool autoPlayOn = m_hint->autoPlayOn;
    m_hint.reset();
    emit HintFound(FindHint(m_doc, m_current, autoPlayOn));
}

QString SolverService::ThinkingText() {
    return tr("Thinking\u2026");
}

QString SolverService::VerdictText() const {
    switch (m_current.state) {
        case VerdictTracker::State::Thinking:
            return ThinkingText();
        case VerdictTracker::State::Winnable:
            return tr("Winnable");
        case VerdictTracker::State::NotWinnable:
            return tr("Not winnable");
        case VerdictTracker::State::Lost:
            return tr("Lost at move %1").arg(PlayerMovesIn(m_doc, m_current.lostAtMove));
        case VerdictTracker::State::Unknown:
            return tr("Unknown");
    }
    return QString();
}

QString SolverService::Text() const {
    if (m_current.state != VerdictTracker::State::Winnable || !m_currentPar)
        return VerdictText();
    const ParAnswer& par = *m_currentPar;
    // Only a proven par is called the par; a line the search could not better is a bound.
    if (par.kind == solver::ParKind::Proven)
        return par.dealStart ? tr("Winnable, par %1").arg(par.par)
                             : tr("Winnable, par %1 from here").arg(par.par);
    if (par.kind == solver::ParKind::AtMost)
        return par.dealStart ? tr("Winnable, par at most %1").arg(par.par)
                             : tr("Winnable, par at most %1 from here").arg(par.par);
    return VerdictText();
}
