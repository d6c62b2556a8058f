// Frame time: game time (scaled, clamped), real time, smoothed delta and frame count.
#pragma once

namespace Engine {

struct TimeState {
    float deltaTime = 0;           // game seconds this frame: unscaledDeltaTime × timeScale
    float unscaledDeltaTime = 0;   // real seconds this frame, clamped to maximumDeltaTime
    float smoothDeltaTime = 0;     // deltaTime smoothed over recent frames, for display and pacing
    float timeScale = 1;           // 0 freezes game time; real-time waits and tweens go on
    float maximumDeltaTime = 1.0f / 3.0f;  // a hitch never advances the game by more than this
    double time = 0;               // game seconds since start
    double unscaledTime = 0;       // real seconds since start
    int frameCount = 0;            // frames begun since start

    // Begins a frame that took `realDelta` seconds of wall time.
    void Advance(float realDelta);
};

// Read access for game code; the frame loop of the current world owns the state.
namespace Time {
const TimeState& State();
inline float deltaTime() { return State().deltaTime; }
inline float unscaledDeltaTime() { return State().unscaledDeltaTime; }
inline float smoothDeltaTime() { return State().smoothDeltaTime; }
inline float timeScale() { return State().timeScale; }
inline double time() { return State().time; }
inline double unscaledTime() { return State().unscaledTime; }
inline int frameCount() { return State().frameCount; }
void SetTimeScale(float scale);
}  // namespace Time

}  // namespace Engine
