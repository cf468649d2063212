#pragma once

#include <atomic>
#include <functional>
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

// How a long export tells how far it is, and learns that it is to stop: `done` is called
// from the writing thread with the rows written so far, `cancel` is read there.
struct CsvProgress {
    std::function<void(size_t rowsWritten)> done;
    const std::atomic<bool>* cancel = nullptr;
};

// Writes the export to a file, replacing it only once every byte is on the disk, a block of
// rows at a time. False with the reason in *error when it could not be written or was
// cancelled (then the file is as it was, and *cancelled is set).
bool WriteGameLogCsv(const std::vector<GameLogRow>& rows, const QString& path, QString* error,
                     const CsvProgress& progress = {}, bool* cancelled = nullptr);

}  // namespace persistence
