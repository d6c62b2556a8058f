// Base of the scene managers: a container node for the children they create.
#pragma once

#include "platform/scene/Node.h"

namespace Corvan::Framework {

class BaseManager : public Engine::Behaviour {
public:
    Engine::Node* Group = nullptr;  // container of created children; the manager's own node when unset

protected:
    // Creation: fills Group, then GetAllChilds.
    void Awake() override;
    virtual void GetAllChilds() {}
};

}  // namespace Corvan::Framework
