// A trigger zone that strips the removable parts of any bus driving into it.
#pragma once

#include "platform/scene/Behaviour.h"

class CarRemovePartTrigger : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider* other) override;
};
