#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "game/solver/ParKey.h"

// The par search's positions: every key it meets filed once, with the fewest steps that reached
// it, the position they came from and its bound. A node is named by its number, which never
// changes; the slots hold the numbers under the hash's upper half, so a key filed already costs
// its slot and its node.
namespace solver {

class ParNodes {
  public:
    static constexpr uint32_t NONE = UINT32_MAX;

    struct Node {
        ParKey key;
        uint32_t parent = NONE;
        uint8_t steps = 0;  // g: the fewest steps known to reach it
        uint8_t bound = 0;  // h
    };

    // Room for about `expected` nodes before the slots first grow.
    explicit ParNodes(size_t expected) : m_slots(std::bit_ceil(expected * 2), 0) {
        m_nodes.reserve(expected);
    }

    // Hints to bring in what Find of a key with this hash will read: its slot, then the node
    // a first slot names.
    void PrefetchSlot(uint64_t hash) const { __builtin_prefetch(&m_slots[hash & Mask()]); }
    void PrefetchNode(uint64_t hash) const {
        const uint64_t entry = m_slots[hash & Mask()];
        if (entry != 0 && entry >> 32 == hash >> 32)
            __builtin_prefetch(&m_nodes[(entry & 0xFFFFFFFF) - 1]);
    }

    // The key's node, filed now (no parent, no steps) with `fresh` true when the key is new.
    // Inlined: the search asks for every child it makes.
    [[gnu::always_inline]] uint32_t Find(const ParKey& key, uint64_t hash, bool& fresh) {
        const uint64_t tag = hash >> 32;
        for (size_t slot = hash & Mask();; slot = (slot + 1) & Mask()) {
            const uint64_t entry = m_slots[slot];
            if (entry == 0) {
                fresh = true;
                return Add(key, hash, slot);
            }
            const auto at = static_cast<uint32_t>((entry & 0xFFFFFFFF) - 1);
            if (entry >> 32 == tag && m_nodes[at].key == key) {
                fresh = false;
                return at;
            }
        }
    }

    Node& operator[](uint32_t at) { return m_nodes[at]; }
    const Node& operator[](uint32_t at) const { return m_nodes[at]; }

    // True when the numbers near their end: the search must stop, whatever its memory limit.
    bool Full() const { return m_nodes.size() >= NONE - (uint32_t{1} << 20); }
    // What the table holds, for a search's memory limit.
    uint64_t Bytes() const {
        return m_nodes.capacity() * sizeof(Node) + m_slots.capacity() * sizeof(uint64_t);
    }

  private:
    size_t Mask() const { return m_slots.size() - 1; }

    // A new key's node at its free slot, the slots grown first when half of them are taken.
    uint32_t Add(const ParKey& key, uint64_t hash, size_t slot) {
        if (m_nodes.size() * 2 >= m_slots.size()) {
            Grow();
            for (slot = hash & Mask(); m_slots[slot] != 0;)
                slot = (slot + 1) & Mask();
        }
        const auto at = static_cast<uint32_t>(m_nodes.size());
        m_nodes.push_back({key});
        m_slots[slot] = (hash >> 32) << 32 | (uint64_t{at} + 1);
        return at;
    }

    void Grow() {
        std::vector<uint64_t> slots(m_slots.size() * 2, 0);
        const size_t mask = slots.size() - 1;
        for (size_t at = 0; at < m_nodes.size(); ++at) {
            const uint64_t hash = ParKeyCoder::HashOf(m_nodes[at].key);
            size_t slot = hash & mask;
            while (slots[slot] != 0)
                slot = (slot + 1) & mask;
            slots[slot] = (hash >> 32) << 32 | (at + 1);
        }
        m_slots.swap(slots);
    }

    std::vector<uint64_t> m_slots;  // node number + 1 under the hash's upper half; 0 is free
    std::vector<Node> m_nodes;
};

}  // namespace solver
