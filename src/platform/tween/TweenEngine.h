// The tween engine of a world (move, rotate, scale, fade, value, sequences, delayed calls).
#pragma once

namespace Engine {

class TweenEngine {
public:
    // Advances game-time tweens by `deltaTime` and real-time tweens by `unscaledDeltaTime`.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween without callbacks (world teardown).
    void Clear();
};

}  // namespace Engine
