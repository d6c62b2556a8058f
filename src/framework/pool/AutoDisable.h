// Deactivates its node a while after it was enabled.
#pragma once

#include "platform/core/World.h"

namespace Corvan::Framework {

class AutoDisable : public Engine::Behaviour {
public:
    float duration = 1.0f;  // seconds active
    float time = 0;         // seconds since enabled

    void SetDuration(float seconds) { duration = seconds; }

protected:
    void OnEnable() override { time = 0; }
    void Update() override {
        time += Engine::Time::deltaTime();
        if (time > duration) node()->SetActive(false);
    }
};

}  // namespace Corvan::Framework
