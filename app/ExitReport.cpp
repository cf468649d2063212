/*
 * Gathers the exit's failures as strings and joins them with blank lines into a single box, so
 * whatever is to be told must be added before Show.
 */
#include "app/ExitReport.h"

#include "persistence/GameLog.h"
#include "platform/MessageBox.h"

namespace {

constexpr int GAME_LOG_EXIT_MS = 2000;

}  // namespace

bool ExitReport::FinishGameLog(std::unique_ptr<persistence::GameLog>& log) {
    if (!log)
        return true;
    const bool stopped = log->Finish(GAME_LOG_EXIT_MS);
    if (const QString text = log->UnwrittenText(); !text.isEmpty())
        Add(text.toStdString());
    // Asked while log still owns the object: the release below leaves the pointer null.
    const bool written = log->AllWritten();
    if (!stopped)
        (void)log.release();  // its worker still uses it; the process ends around it
    return written;
}

void ExitReport::Show() const {
    if (m_failures.empty())
        return;
    std::string text;
    for (const std::string& failure : m_failures)
        text += (text.empty() ? "" : "\n\n") + failure;
    platform::ShowMessageBox(text);
}
