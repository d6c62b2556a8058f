// A picture of the sprite folder standing in its node's x-y plane (+y up), drawn at its node over the
// scene: give the node a turn to the camera and it faces the viewer.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Behaviour.h"

namespace Engine {

class WorldSprite final : public Behaviour {
public:
    std::string sprite;      // the sprite's file stem in the sprites folder
    float height = 1.0f;     // metres, before the node's scale; the width keeps the sprite's shape
    glm::vec3 offset{0.0f};  // local offset of the picture's centre
    glm::vec4 color{1.0f};   // multiplies the picture (alpha fades it)
};

}  // namespace Engine
