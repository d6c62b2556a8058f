// A panel or a sprite: solid or vertically graded colour, rounded corners, a border and a soft shadow,
// or a sprite of the atlas (nine-sliced when `slice` is set), filled from the left by fillAmount.
// Lengths are in canvas units.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    glm::vec4 colorBottom{1.0f};
    bool gradient = false;  // from `color` at the top to `colorBottom` at the bottom
    float cornerRadius = 0;
    float borderWidth = 0;
    glm::vec4 borderColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset{0.0f};
    float shadowSoftness = 0;  // 0: no shadow
    std::string sprite;        // a sprite of the atlas by name; empty: a solid panel
    glm::vec4 slice{0.0f};     // left, bottom, right, top borders in sprite pixels; all 0: no slicing
    bool preserveAspect = false;
    float fillAmount = 1;      // 0..1 of the width, from the left
};

}  // namespace Engine
