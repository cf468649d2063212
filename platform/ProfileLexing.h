#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the profile store reads a line of the file: blanks, names in any letter case, section
// headers and "KEY=value" lines. Shared by the store's model and its commit.
namespace platform::profile_lexing {

bool IsBlank(char c);
std::string_view Trim(std::string_view text);
// Equal in ASCII letter case.
bool SameName(std::string_view a, std::string_view b);
std::string Lowered(std::string_view name);

// The name of a section header line, or nothing when the line is no header.
std::optional<std::string_view> HeaderName(std::string_view line);

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// The key and value of a "KEY=value" line, the value without its blanks and its matching
// quotes; nothing for comments, blank lines and lines without '='.
std::optional<KeyLine> ParseKeyLine(std::string_view line);

// Whether text holds c.
bool Holds(std::string_view text, char c);
bool HasLineBreak(std::string_view text);

}  // namespace platform::profile_lexing
