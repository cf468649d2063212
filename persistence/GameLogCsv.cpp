#include "persistence/GameLogCsv.h"

#include <QDateTime>
#include <QSaveFile>

namespace persistence {

namespace {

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
            field.replace("\"", "\"\"");
            field = '"' + field + '"';
        }
        record += field;
    }
    return record + "\r\n";
}

QByteArray GameLogCsv(const std::vector<GameLogRow>& rows) {
    QByteArray csv = CsvRecord({"game_number", "dealt_at", "ended_at", "outcome", "moves", "undos",
                                "seconds_played", "proven_winnable"});
    for (const GameLogRow& row : rows) {
        csv += CsvRecord({QString::number(row.gameNumber), Time(row.dealtAt), Time(row.endedAt),
                          QString::fromLatin1(OutcomeName(row.outcome)), QString::number(row.moves),
                          QString::number(row.undos), QString::number(row.secondsPlayed),
                          row.provenWinnable ? QStringLiteral("yes") : QStringLiteral("no")});
    }
    return csv;
}

bool WriteGameLogCsv(const std::vector<GameLogRow>& rows, const QString& path, QString* error) {
    // Unbuffered: a buffered write's failed flush would still let commit() succeed.
    QSaveFile file(path);
    const QByteArray csv = GameLogCsv(rows);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(csv) == csv.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

}  // namespace persistence
