// Returns its node to a named spawn pool a while after it was enabled.
#pragma once

#include <string>

#include "platform/core/World.h"

namespace Corvan::Framework {

class DelayDespawn : public Engine::Behaviour {
public:
    std::string poolKey;    // the spawn pool it goes back to
    float duration = 2.0f;  // seconds shown

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task DespawnLater();
    Engine::CoroutineHandle wait;
};

}  // namespace Corvan::Framework
