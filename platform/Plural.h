#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A count with its noun agreeing: "1 game", "2 games", "0 games".
inline std::string Counted(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace platform
