/*
 * Stores each distinct key once and numbers it in order of arrival, so an index stays valid while
 * the arrays grow. Insert hashes the key, walks the slots to a match or a gap, and calls Grow
 * first when needed. The slot count starts at 1024 and doubles, so a mask can stand in for a
 * modulo.
 */
#include "board/solver/StateTable.h"

#include <algorithm>
#include <cstring>

namespace Solver {

StateTable::StateTable(std::size_t keySize) : keySize(keySize), slots(1024, 0) {}

std::uint64_t StateTable::Hash(std::span<const std::uint8_t> key) const {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t byte : key) hash = (hash ^ byte) * 1099511628211ull;
    return hash ^ (hash >> 29);
}

std::pair<std::uint32_t, bool> StateTable::Insert(std::span<const std::uint8_t> key) {
    // At least half the slots stay empty, so the walk always meets a gap; with 512 keys stored,
    // the next call doubles 1024 slots.
    if ((records.size() + 1) * 2 > slots.size()) Grow();
    const size_t mask = slots.size() - 1;
    for (size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = slots[slot];
        if (held == 0) {
            const auto index = static_cast<std::uint32_t>(records.size());
            keys.insert(keys.end(), key.begin(), key.end());
            records.emplace_back();
            slots[slot] = index + 1;
            return {index, true};
        }
        if (std::memcmp(keys.data() + (held - 1) * keySize, key.data(), keySize) == 0) return {held - 1, false};
    }
}

void StateTable::Grow() {
    std::vector<std::uint32_t> bigger(slots.size() * 2, 0);
    const size_t mask = bigger.size() - 1;
    for (std::uint32_t held : slots) {
        if (held == 0) continue;
        // Places depend on the mask, so each key is hashed again; keys are distinct, so none are
        // compared.
        size_t slot = Hash(Key(held - 1)) & mask;
        while (bigger[slot] != 0) slot = (slot + 1) & mask;
        bigger[slot] = held;
    }
    slots.swap(bigger);
}

double StateTable::BytesPerState() const {
    if (records.empty()) return 0;
    const double bytes = static_cast<double>(keys.capacity() + records.capacity() * sizeof(StateRecord) +
                                             slots.capacity() * sizeof(std::uint32_t));
    return bytes / static_cast<double>(records.size());
}

}  // namespace Solver
