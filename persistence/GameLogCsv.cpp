/*
 * Turns log rows into CSV, either as one byte array or as a file written in blocks. Both ways
 * build on Header and Record, which pass their fields through CsvRecord for quoting, so their
 * bytes agree. The file goes through QSaveFile, so the target path changes only when the final
 * commit succeeds.
 */
#include "persistence/GameLogCsv.h"

#include <QDateTime>
#include <QSaveFile>

#include <algorithm>

namespace persistence {

namespace {

// Times are in UTC whatever the local zone: 0 gives 1970-01-01T00:00:00Z. An absent time becomes
// an empty field.
QString Time(const std::optional<int64_t>& seconds) {
    if (!seconds)
        return {};
    return QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC).toString(Qt::ISODate);
}

}  // namespace

QByteArray CsvRecord(const QStringList& fields) {
    QByteArray record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        QByteArray field = fields[i].toUtf8();
        if (field.contains(',') || field.contains('"') || field.contains('\r') ||
            field.contains('\n')) {
            // Inner quotes are doubled before the outer pair is added, or the outer pair would be
            // doubled too: a"b becomes "a""b".
            field.replace("\"", "\"\"");
            field = '"' + field + '"';
        }
        record += field;
    }
    return record + "\r\n";
}

namespace {

QByteArray Header() {
    // Columns are only ever added at the end, so that older readers of the export still work.
    return CsvRecord({"game_number", "dealt_at", "ended_at", "outcome", "moves", "undos",
                      "seconds_played", "proven_winnable", "par", "shown"});
}

// The order of the values has to match the names in Header, since nothing else ties them together.
// An absent par is left empty, which keeps it apart from 0.
QByteArray Record(const GameLogRow& row) {
    return CsvRecord({QString::number(row.gameNumber), Time(row.dealtAt), Time(row.endedAt),
                      QString::fromLatin1(OutcomeName(row.outcome)), QString::number(row.moves),
                      QString::number(row.undos), QString::number(row.secondsPlayed),
                      row.provenWinnable ? QStringLiteral("yes") : QStringLiteral("no"),
                      row.par ? QString::number(*row.par) : QString(),
                      row.shown ? QStringLiteral("yes") : QStringLiteral("no")});
}

// Rows per block: one write, one word of progress, one look at the cancel flag.
constexpr size_t BLOCK_ROWS = 4096;

}  // namespace

QByteArray GameLogCsv(const std::vector<GameLogRow>& rows) {
    QByteArray csv = Header();
    for (const GameLogRow& row : rows)
        csv += Record(row);
    return csv;
}

bool WriteGameLogCsv(const std::vector<GameLogRow>& rows, const QString& path, QString* error,
                     const CsvProgress& progress, bool* cancelled) {
    // Unbuffered: a buffered write's failed flush would still let commit() succeed.
    QSaveFile file(path);
    const auto write = [&file](const QByteArray& bytes) {
        // A short write counts as a failure, as does the -1 of an error.
        return file.write(bytes) == bytes.size();
    };
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && write(Header());
    // For 10000 rows the blocks start at 0, 4096 and 8192, and progress reports 4096, 8192 and
    // 10000. No rows gives a file with just the header and no report.
    for (size_t at = 0; written && at < rows.size(); at += BLOCK_ROWS) {
        // Looked at before each block, so a cancel that arrives during the last one no longer
        // stops the export.
        if (progress.cancel && progress.cancel->load()) {
            file.cancelWriting();
            // Set only on this path and never cleared, so the caller has to start it at false.
            if (cancelled)
                *cancelled = true;
            if (error)
                *error = QStringLiteral("The export was cancelled.");
            return false;
        }
        QByteArray block;
        for (size_t i = at; i < std::min(rows.size(), at + BLOCK_ROWS); ++i)
            block += Record(rows[i]);
        written = write(block);
        if (written && progress.done)
            progress.done(std::min(rows.size(), at + BLOCK_ROWS));
    }
    // After a failed write commit is skipped, and QSaveFile discards its temporary file when it is
    // destroyed.
    written = written && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

}  // namespace persistence
