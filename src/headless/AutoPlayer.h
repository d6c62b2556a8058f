// A simple built-in player: on a menu it presses on towards the board as a player would; while the
// board is Playing it taps a bus whose way out is clear, preferring the colour that the line needs
// soonest once the buses already in bays have taken their share.
#pragma once

namespace Engine {
class World;
}

class Car;
class ScreenProbe;

class AutoPlayer {
public:
    // `screens` (null when there are none) lets the player press through menus to the board.
    explicit AutoPlayer(const ScreenProbe* screens = nullptr) : screens(screens) {}

    static constexpr int FramesBetweenTaps = 8;  // between looks at the board: a tap takes effect first

    // Looks at the screen and taps at most once; call once per frame before stepping the world.
    void Frame(Engine::World& world);
    // The bus the player would tap now, or null.
    static Car* Choose();

private:
    const ScreenProbe* screens;
    int cooldown = 0;
};
