// A simple built-in player: while the board is Playing it taps a bus whose way out is clear, preferring
// the colour that the line needs soonest once the buses already in bays have taken their share.
#pragma once

namespace Engine {
class World;
}

class Car;

class AutoPlayer {
public:
    static constexpr int FramesBetweenTaps = 8;  // between looks at the board: a tap takes effect first

    // Looks at the board and taps at most one bus; call once per frame before stepping the world.
    void Frame(Engine::World& world);
    // The bus the player would tap now, or null.
    static Car* Choose();

private:
    int cooldown = 0;
};
