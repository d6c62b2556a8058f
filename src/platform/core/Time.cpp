#include "platform/core/Time.h"

#include <algorithm>

namespace Engine {

void TimeState::Advance(float realDelta) {
    unscaledDeltaTime = std::clamp(realDelta, 0.0f, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    // The first frame has no history to smooth against.
    smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;
}

}  // namespace Engine
