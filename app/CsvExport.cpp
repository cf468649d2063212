#include "app/CsvExport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <atomic>

#include "persistence/GameLogCsv.h"
#include "platform/MessageBox.h"

namespace {

// An export shorter than this shows no progress bar at all.
constexpr int QUIET_MS = 300;
// The bar counts in blocks of rows, so that its range fits an int however long the log.
constexpr int BAR_STEPS = 1000;

}  // namespace

bool ExportGameLogCsv(QWidget* parent, std::vector<persistence::GameLogRow> rows,
                      const QString& path) {
    QProgressDialog bar(
        QCoreApplication::translate("CStatisticsDlg", "Exporting the log to %1...").arg(path),
        QCoreApplication::translate("CStatisticsDlg", "Cancel"), 0, BAR_STEPS, parent);
    bar.setWindowTitle(QCoreApplication::translate("CStatisticsDlg", "Export to CSV"));
    bar.setWindowModality(Qt::WindowModal);
    bar.setMinimumDuration(QUIET_MS);
    bar.setAutoClose(false);
    bar.setAutoReset(false);

    std::atomic<bool> cancel = false;
    std::atomic<size_t> written = 0;
    const size_t total = std::max<size_t>(1, rows.size());
    QString error;
    bool cancelled = false;
    bool ok = false;
    QEventLoop loop;
    QThread* worker = QThread::create([&] {
        persistence::CsvProgress progress;
        progress.cancel = &cancel;
        progress.done = [&](size_t count) {
            written = count;
            QMetaObject::invokeMethod(&bar, [&bar, &written, total] {
                bar.setValue(static_cast<int>(written * BAR_STEPS / total));
            });
        };
        ok = persistence::WriteGameLogCsv(rows, path, &error, progress, &cancelled);
    });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QObject::connect(&bar, &QProgressDialog::canceled, &bar, [&cancel] { cancel = true; });
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    // The progress calls still queued refer to the bar: they go with it.
    QCoreApplication::removePostedEvents(&bar);
    bar.close();
    if (!ok && !cancelled)
        platform::ShowMessageBox(
            QCoreApplication::translate("Messages", "The log could not be written to %1.\n\n%2")
                .arg(path, error)
                .toStdString());
    return ok;
}
