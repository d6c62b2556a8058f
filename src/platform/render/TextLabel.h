// A line of text lying on the ground (the x-z plane, read from above with +z up), drawn at its node.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Behaviour.h"

namespace Engine {

class TextLabel final : public Behaviour {
public:
    std::string text;         // UTF-8
    float height = 0.6f;      // metres from the top of the line to its bottom, before the node's scale
    glm::vec3 offset{0.0f};   // local offset of the text's centre
    glm::vec4 color{1.0f};    // RGBA
};

}  // namespace Engine
