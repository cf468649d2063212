/*
 * Splits one line of the profile into its header name or its key and value, and compares names
 * with only ASCII letters folded. The views returned point into the caller's text and last no
 * longer than it does; Lowered makes a copy.
 */
#include "platform/ProfileLexing.h"

#include <algorithm>
#include <cstring>

namespace platform::profile_lexing {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// A carriage return counts as blank, so Trim also takes off the one a CRLF line keeps.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Lowered(std::string_view name) {
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    return lowered;
}

std::optional<std::string_view> HeaderName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // What follows the bracket is ignored: "[ Main ] ; x" gives "Main". "[]" gives an empty name,
    // not nothing.
    return Trim(line.substr(1, close - 1));
}

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == ';')
        return std::nullopt;
    // The first '=' splits, so "a=b=c" has key "a" and value "b=c".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string_view value = Trim(line.substr(equals + 1));
    // At least two characters, so a lone quote is not taken as its own partner; blanks inside the
    // quotes stay.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return KeyLine{Trim(line.substr(0, equals)), value};
}

// memchr looks at many bytes at once, which matters for the long values of a saved game,
// all of which are checked on every commit.
bool Holds(std::string_view text, char c) {
    return !text.empty() && std::memchr(text.data(), c, text.size()) != nullptr;
}

bool HasLineBreak(std::string_view text) {
    return Holds(text, '\n') || Holds(text, '\r');
}

}  // namespace platform::profile_lexing
