#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The New Game by Number box's rule for what it accepts: blanks around an unsigned decimal
// number, an optional plus sign, no minus sign; a zero must be written with the digit 0.
// Only the first 31 characters count; a number too large for 32 bits is taken as
// 4294967295. Nothing when the text is refused.
std::optional<uint32_t> ParseGameNumber(const std::string& text);
