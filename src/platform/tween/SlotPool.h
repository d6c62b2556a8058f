// Recycled storage with stable addresses: items live in fixed-size chunks that never move, released slots
// are reused first, and only growing past the high-water mark allocates (one chunk at a time).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

template <class T, std::uint32_t ChunkSize = 256>
class SlotPool {
    static_assert((ChunkSize & (ChunkSize - 1)) == 0, "SlotPool: ChunkSize must be a power of two");

public:
    T& operator[](std::uint32_t slot) { return chunks[slot / ChunkSize][slot % ChunkSize]; }
    const T& operator[](std::uint32_t slot) const { return chunks[slot / ChunkSize][slot % ChunkSize]; }

    // A free slot; its item keeps whatever state its last user left (callers reset what they use).
    std::uint32_t Acquire() {
        if (!freeSlots.empty()) {
            const std::uint32_t slot = freeSlots.back();
            freeSlots.pop_back();
            return slot;
        }
        if (used % ChunkSize == 0) {
            chunks.push_back(std::make_unique<T[]>(ChunkSize));
            freeSlots.reserve(used + ChunkSize);  // so Release never allocates
        }
        return used++;
    }
    void Release(std::uint32_t slot) { freeSlots.push_back(slot); }

    // Slots ever handed out (live or free); valid slot numbers are below this.
    std::uint32_t HighWater() const { return used; }

private:
    std::vector<std::unique_ptr<T[]>> chunks;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t used = 0;
};

}  // namespace Engine
