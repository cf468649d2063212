#pragma once

#include <cstdint>

// The deal's generator: the same sequence on every platform, so a game number is the same
// deal everywhere.
class DealRandom {
  public:
    void Seed(uint32_t seed) { m_state = seed; }
    int Next() {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }

  private:
    uint32_t m_state = 0;
};
