// The game's random generator: one per world, seeded by it, so a headless run repeats frame for frame and
// two worlds never draw from each other's sequence.
#pragma once

#include <cstdint>

namespace Engine {

// A small, fast generator (xoshiro128**) with our own range mapping, so the same seed draws the same
// numbers on every standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float Value();
    // How many numbers were drawn since seeding; lets tests see that nothing was drawn.
    std::uint64_t Draws() const { return draws; }

private:
    std::uint32_t state[4]{};
    std::uint64_t draws = 0;
};

// The current world's generator (World::random); there must be a world.
namespace Random {
RandomGenerator& Shared();
inline int Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
inline float Range(float minInclusive, float maxInclusive) { return Shared().Range(minInclusive, maxInclusive); }
inline float Value() { return Shared().Value(); }
}  // namespace Random

}  // namespace Engine
