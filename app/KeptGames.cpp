#include "app/KeptGames.h"

#include <string>

#include <QCoreApplication>

#include "platform/MessageBox.h"

void ReportKeptGames(size_t count) {
    if (count == 0)
        return;
    // English has a sentence of its own for one game; the translations' plural forms cover
    // every other count.
    const int games = static_cast<int>(count);
    const QString text =
        count == 1 ? QCoreApplication::translate(
                         "Messages",
                         "1 saved game was not reopened: its table is not one deck of "
                         "52 cards. It is left in the profile as it was.")
                   : QCoreApplication::translate(
                         "Messages",
                         "%n saved games were not reopened: their tables are not one deck of 52 "
                         "cards. They are left in the profile as they were.",
                         nullptr, games);
    platform::ShowMessageBox(text.toStdString());
}
