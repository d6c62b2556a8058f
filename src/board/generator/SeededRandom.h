// The generator's own random numbers: the same seed gives the same stream on every platform and build
// (the standard library's distributions are not portable, so none is used).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}

    // splitmix64: every seed, 0 included, gives a full-period stream.
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [0, n); n > 0.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // A number in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    bool Chance(double p) { return Unit() < p; }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[static_cast<size_t>(Below(static_cast<int>(i)))]);
    }

private:
    std::uint64_t state;
};
