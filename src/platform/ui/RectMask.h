// Clips the drawing and the hit test of its node's children to the node's rect (its screen bounds).
#pragma once

#include "platform/scene/Behaviour.h"

namespace Engine {

class RectMask final : public Behaviour {};

}  // namespace Engine
