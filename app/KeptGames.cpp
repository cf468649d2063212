#include "app/KeptGames.h"

#include <string>

#include "platform/MessageBox.h"

void ReportKeptGames(size_t count) {
    if (count == 0)
        return;
    const std::string text =
        count == 1 ? std::string(
                         "1 saved game was not reopened: its table is not one deck of "
                         "52 cards. It is left in the profile as it was.")
                   : std::to_string(count) +
                         " saved games were not reopened: their tables are not one deck of 52 "
                         "cards. They are left in the profile as they were.";
    platform::ShowMessageBox(text);
}
