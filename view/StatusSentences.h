#pragma once

#include <string>

#include <QString>

// A sentence for the status line as the player reads it: the game's fixed sentences (the
// rules' refusals, "Ready") in the language installed, any other text as it is.
QString ShownStatus(const std::string& text);
