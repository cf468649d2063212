#include "verdict/SolverService.h"

#include <future>

#include "game/CCorvaneDoc.h"
#include "game/MoveNumber.h"
#include "verdict/LineCleaning.h"
#include "verdict/SolverLimits.h"

SolverService::SolverService(CCorvaneDoc& doc, SolveFunction solve, QObject* parent)
    : QObject(parent), m_doc(doc), m_solve(std::move(solve)) {
    m_worker = std::make_unique<SolverWorker>(
        CleaningLines(m_solve), SolverLimits::LIVE,
        [this](uint64_t request, solver::Result result) {
            QMetaObject::invokeMethod(
                this, [this, request, result] { Receive(request, result); }, Qt::QueuedConnection);
        });
    m_doc.AddView(this);
}

SolverService::~SolverService() {
    // The worker's thread ends first; answers it had already sent die with this object.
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
    if (m_hint)
        AnswerHint(solver::TableOf(m_doc));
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

bool SolverService::WouldLose(const UndoStep& step) {
    if (m_tracker.Assess(m_doc).state != VerdictTracker::State::Winnable)
        return false;
    std::optional<solver::Table> after = TableAfter(solver::TableOf(m_doc), step);
    if (!after || m_tracker.Lines().From(*after))
        return false;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    std::future<solver::Result> answer =
        std::async(std::launch::async, [solve = CleaningLines(m_solve), table = *after, cancel] {
            return solve(table, SolverLimits::LIVE, cancel.get());
        });
    if (answer.wait_for(SolverLimits::WAIT_FOR_LOSING_MOVE) != std::future_status::ready) {
        cancel->store(true);
        return false;
    }
    const solver::Result result = answer.get();
    // A line found here serves the hints once the move is made.
    if (result.verdict == solver::Verdict::Winnable)
        m_tracker.RememberLine(*after, result.moves);
    return result.verdict == solver::Verdict::NotWinnable;
}

std::string SolverService::LosingMoveWarning(const UndoStep& step) {
    solver::Table table = solver::TableOf(m_doc);
    const bool again = m_warned && m_warned->first == step && m_warned->second.piles == table.piles;
    m_warned.reset();
    if (again || !WouldLose(step))
        return {};
    m_warned.emplace(step, std::move(table));
    return "That move would lose the game: drop it again to make it anyway.";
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

QString SolverService::Text() const {
    switch (m_current.state) {
        case VerdictTracker::State::Thinking:
            return QStringLiteral("Thinking\u2026");
        case VerdictTracker::State::Winnable:
            return QStringLiteral("Winnable");
        case VerdictTracker::State::NotWinnable:
            return QStringLiteral("Not winnable");
        case VerdictTracker::State::Lost:
            return QStringLiteral("Lost at move %1")
                .arg(PlayerMovesIn(m_doc, m_current.lostAtMove));
        case VerdictTracker::State::Unknown:
            return QStringLiteral("Unknown");
    }
    return QString();
}
