#pragma once

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "persistence/GameLogRow.h"

namespace persistence {

// One record of comma-separated values as RFC 4180 has it: a field holding a comma, a
// double quote, a carriage return or a line feed is quoted, its quotes doubled; CRLF ends it.
QByteArray CsvRecord(const QStringList& fields);

// The whole log: a header line, then one record per row in the given order. Times are
// written in UTC as 2026-12-22T06:21:33Z, empty when unknown.
QByteArray GameLogCsv(const std::vector<GameLogRow>& rows);

// Writes the export to a file, replacing it only once every byte is on the disk. False with
// the reason in *error when it could not be written.
bool WriteGameLogCsv(const std::vector<GameLogRow>& rows, const QString& path, QString* error);

}  // namespace persistence
