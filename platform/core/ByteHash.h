#pragma once

#include <cstdint>
#include <cstring>

namespace platform {

// A fast hash of a run of bytes, a word at a time, mixed: for the solver's open-addressing
// tables and the checks of files kept on disk. Not for anything an adversary chooses.
inline uint64_t HashOf(const uint8_t* bytes, int length) {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(length);
    int i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, static_cast<size_t>(length - i));
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 29);
}

}  // namespace platform
