/*
 * Reads a typed game number by hand, left to right, and refuses what the rules do not allow.
 */
#include "app/GameNumberInput.h"

#include <limits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<uint32_t> ParseGameNumber(const std::string& full) {
    // Characters past the 31st are dropped unseen, so they cannot cause a refusal.
    const std::string text = full.substr(0, 31);
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    const size_t start = at;
    if (at < text.size() && text[at] == '-')
        return std::nullopt;
    if (at < text.size() && text[at] == '+')
        ++at;
    constexpr uint64_t MAX = std::numeric_limits<uint32_t>::max();
    uint64_t value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        // Capping at each digit keeps the 64-bit product from overflowing: 4294967296 * 10 + 9
        // still fits.
        value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(text[at] - '0'), MAX + 1);
        ++at;
    }
    value = std::min(value, MAX);
    // Refuses a text without digits, and a zero written with a plus sign.
    if (value == 0 && (start >= text.size() || text[start] != '0'))
        return std::nullopt;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    // Anything left over refuses the text, such as 12 3.
    if (at != text.size())
        return std::nullopt;
    return static_cast<uint32_t>(value);
}
