// A running hash of the board, folded frame by frame: two runs with the same digest played the same game
// (every bus, and every passenger in the line or walking to a bus, in the same place to 1/1000 of a unit
// and the same state, every frame). It holds the debug, release and sanitizer builds to one game a seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

class Car;

namespace Engine {
class World;
}

class StateDigest {
public:
    // Folds the board as it stands after a frame into the digest.
    void AddFrame(Engine::World& world);
    // The digest of every frame so far, as 16 hex digits.
    std::string Hex() const;

private:
    void Mix(std::int64_t word);
    void Mix(glm::vec3 position);

    std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a offset basis
    std::vector<Car*> cars;                      // scratch, kept between frames
};
