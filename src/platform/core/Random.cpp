/*
 * Spreads one 64-bit seed over four 32-bit state words, then steps them with xors, shifts and
 * rotations. The integer and float draws all go through NextUInt, so each adds one to the draw
 * count, except an empty integer range, which draws nothing.
 */
#include "platform/core/Random.h"

#include "platform/core/World.h"

namespace Engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    for (int i = 0; i < 4; i += 2) {
        std::uint64_t v = SplitMix(seed);
        state[i] = static_cast<std::uint32_t>(v);
        state[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
    draws = 0;
}

std::uint32_t RandomGenerator::NextUInt() {
    ++draws;
    // The result is taken from the state before it is stepped below.
    const std::uint32_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span of two ints can exceed an int. For Range(0, 10) a draw
    // of 0x80000000 scales to 5.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the bias below 2^-32 for the small ranges a game draws from.
    const std::uint64_t scaled = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(scaled));
}

// The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the largest draw give exactly
// 1.
float RandomGenerator::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

namespace Random {
RandomGenerator& Shared() { return World::Current().random; }
}  // namespace Random

}  // namespace Engine
