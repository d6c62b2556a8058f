// The states a search has met: fixed-length keys in one arena, found through an open-addressed index.
// A stored state costs its key, its record and two index slots, with no allocation of its own.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Solver {

// What the search learnt about a state: whether a win can be reached from it, and the best line.
struct StateRecord {
    enum Status : std::uint8_t { Open, Win, Dead };
    Status status = Open;
    std::int8_t bestFree = 0;      // Win: over the winning lines from here, the most of the fewest free bays
    std::uint16_t bestLength = 0;  // Win: taps of that line
    std::int16_t bestMove = -1;    // Win: the mover tapped first on it; -1 when won already
};

class StateTable {
public:
    explicit StateTable(std::size_t keySize);

    // The index of the state with this key, and whether it was just added.
    std::pair<std::uint32_t, bool> Insert(std::span<const std::uint8_t> key);
    StateRecord& Record(std::uint32_t index) { return records[index]; }
    std::span<const std::uint8_t> Key(std::uint32_t index) const { return {keys.data() + index * keySize, keySize}; }
    std::size_t Size() const { return records.size(); }
    // Bytes held per stored state, index and spare capacity included.
    double BytesPerState() const;

private:
    void Grow();
    std::uint64_t Hash(std::span<const std::uint8_t> key) const;

    std::size_t keySize;
    std::vector<std::uint8_t> keys;
    std::vector<StateRecord> records;
    std::vector<std::uint32_t> slots;  // index + 1; 0 is empty
};

}  // namespace Solver
