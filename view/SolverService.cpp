#include "view/SolverService.h"

#include <chrono>

#include "game/CCorvaneDoc.h"
#include "game/MoveNumber.h"

namespace {

// What the player waits for at once: the current table and a few answers more to name the
// losing move, within a tenth of a second; the worker takes over what is left.
constexpr std::chrono::milliseconds MOST_TIME_AT_ONCE{100};

}  // namespace

SolverService::SolverService(CCorvaneDoc& doc, SolveFunction solve, QObject* parent)
    : QObject(parent), m_doc(doc), m_solve(std::move(solve)) {
    m_worker = std::make_unique<SolverWorker>(
        m_solve, LIVE_LIMITS, [this](uint64_t request, solver::Result result) {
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
            if (m_enabled)
                Refresh();
        },
        Qt::QueuedConnection);
}

void SolverService::Refresh() {
    m_current = m_tracker.Assess(m_doc);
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
    if (request != m_request || !m_enabled)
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

void SolverService::DecideNow() {
    const auto deadline = std::chrono::steady_clock::now() + MOST_TIME_AT_ONCE;
    while (std::chrono::steady_clock::now() < deadline) {
        const VerdictTracker::Assessment open = m_tracker.Assess(m_doc);
        if (!open.need)
            break;
        const solver::Result result = m_solve(open.needTable, AT_ONCE_LIMITS, nullptr);
        if (result.verdict == solver::Verdict::Unknown)
            break;
        Learn(*open.need, open.needTable, result);
    }
    if (m_enabled) {
        Refresh();
    } else {
        m_current = m_tracker.Assess(m_doc);
        emit Changed();
    }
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
