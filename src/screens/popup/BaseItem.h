// Base of list items that return to their place and size when reused.
#pragma once

#include "platform/scene/Node.h"

namespace Corvan::Framework {

class BaseItem : public Engine::Behaviour {
public:
    // Local position (0, 0, 0) and local scale (1, 1, 1).
    virtual void SetDefault();
};

}  // namespace Corvan::Framework
