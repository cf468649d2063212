#pragma once

#include <vector>

#include <QString>

#include "persistence/GameLogRow.h"

class QWidget;

// Writes the log's rows to a CSV file on a thread of its own. The window's thread runs its
// events meanwhile; an export that takes longer than a moment shows a progress bar with
// Cancel. A failure is told in a message box; a cancelled export leaves the file as it was.
// True when the file was written.
bool ExportGameLogCsv(QWidget* parent, std::vector<persistence::GameLogRow> rows,
                      const QString& path);
