#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "game/solver/Position.h"
#include "platform/core/ByteHash.h"

// The winnability search's transposition table: every canonical key filed once, with its own
// record for it. A key's record and bytes lie together in one arena ([record][length][bytes]),
// so that finding a key filed already costs the table's slot and one place in the arena; a
// record is named by its offset there, which never changes.
namespace solver {

template <typename Record>
class KeyTable {
    static_assert(std::is_trivially_copyable_v<Record>);

  public:
    static constexpr uint32_t NONE = UINT32_MAX;

    // Room for about `expected` keys before the table first grows.
    explicit KeyTable(size_t expected) : m_slots(std::bit_ceil(expected * 2), 0) {
        m_arena.reserve(expected * (HEADER + 48));
    }

    static uint64_t HashOf(const Key& key) {
        return platform::HashOf(key.bytes.data(), key.length);
    }

    // A hint to bring in what Find of a key with this hash will read: its slot, and the
    // record a first slot names.
    void PrefetchSlot(uint64_t hash) const {
        __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
    }
    void PrefetchRecord(uint64_t hash) const {
        const uint64_t entry = m_slots[hash & (m_slots.size() - 1)];
        if (entry != 0 && entry >> 32 == hash >> 32)
            __builtin_prefetch(&m_arena[(entry & 0xFFFFFFFF) - 1]);
    }

    // The key's record, filed now with `fresh` true and `record` when the key is new.
    uint32_t Find(const Key& key, uint64_t hash, const Record& record, bool& fresh) {
        if (m_count * 2 >= m_slots.size())
            Grow();
        const size_t mask = m_slots.size() - 1;
        const uint64_t tag = hash >> 32;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const uint64_t entry = m_slots[slot];
            if (entry == 0) {
                const auto at = static_cast<uint32_t>(m_arena.size());
                uint8_t header[HEADER];
                std::memcpy(header, &record, sizeof(Record));
                header[sizeof(Record)] = static_cast<uint8_t>(key.length);
                m_arena.insert(m_arena.end(), header, header + HEADER);
                m_arena.insert(m_arena.end(), key.bytes.begin(), key.bytes.begin() + key.length);
                m_slots[slot] = tag << 32 | (at + 1);
                ++m_count;
                fresh = true;
                return at;
            }
            if (entry >> 32 != tag)
                continue;
            const auto at = static_cast<uint32_t>((entry & 0xFFFFFFFF) - 1);
            if (Length(at) == key.length &&
                std::memcmp(Bytes(at), key.bytes.data(), key.length) == 0) {
                fresh = false;
                return at;
            }
        }
    }

    Record Get(uint32_t at) const {
        Record record;
        std::memcpy(&record, &m_arena[at], sizeof(Record));
        return record;
    }
    void Set(uint32_t at, const Record& record) {
        std::memcpy(&m_arena[at], &record, sizeof(Record));
    }
    const uint8_t* Bytes(uint32_t at) const { return &m_arena[at + HEADER]; }
    int Length(uint32_t at) const { return m_arena[at + sizeof(Record)]; }
    void CopyKey(uint32_t at, Key& key) const {
        key.length = Length(at);
        std::copy_n(Bytes(at), key.length, key.bytes.begin());
    }

    size_t Count() const { return m_count; }
    // True when the arena nears what a 32-bit offset can name: the search must stop, whatever
    // its memory limit (it asks every few thousand positions, each filing a few hundred bytes).
    bool Full() const { return m_arena.size() > UINT32_MAX - (uint64_t{256} << 20); }
    // What the table holds, for a search's memory limit.
    uint64_t Capacity() const { return m_arena.capacity() + m_slots.capacity() * sizeof(uint64_t); }

  private:
    static constexpr size_t HEADER = sizeof(Record) + 1;

    void Grow() {
        std::vector<uint64_t> slots(m_slots.size() * 2, 0);
        const size_t mask = slots.size() - 1;
        for (size_t at = 0; at < m_arena.size(); at += HEADER + Length(at)) {
            const uint64_t hash = platform::HashOf(Bytes(at), Length(at));
            size_t slot = hash & mask;
            while (slots[slot] != 0)
                slot = (slot + 1) & mask;
            slots[slot] = (hash >> 32) << 32 | (at + 1);
        }
        m_slots.swap(slots);
    }

    // The arena's offsets + 1 under the hash's upper half; 0 is free.
    std::vector<uint64_t> m_slots;
    std::vector<uint8_t> m_arena;
    size_t m_count = 0;
};

}  // namespace solver
