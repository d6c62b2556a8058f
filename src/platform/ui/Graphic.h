// Something the interface draws on its node's rect. Headless runs keep the data and draw nothing; the
// hit test reads raycastTarget.
#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/Behaviour.h"

namespace Engine {

class RectTransform;

class Graphic : public Behaviour {
public:
    glm::vec4 color{1.0f};      // RGBA 0..1
    bool raycastTarget = true;  // takes part in the hit test
    // A multiplier of every colour of the graphic, set by the Selectable that tints it, so a tint never
    // overwrites the colour a designer or a tween gave it.
    glm::vec4 tint{1.0f};

    // The node's rect; null when the node has none (the graphic is then neither drawn nor hit).
    RectTransform* Rect() const;
};

}  // namespace Engine
