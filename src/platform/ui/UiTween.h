// Tweens of interface properties. Each targets its component's node (Tween::Kill(node) ends it), runs on
// real time unless the caller sets SetUpdate(false), and does nothing once its component is gone.
// Scale is Tween::Scale on the node.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;

namespace UiTween {
TweenHandle Fade(CanvasGroup* group, float to, float seconds);
TweenHandle Fade(Graphic* graphic, float to, float seconds);  // the colour's alpha
TweenHandle AnchorMove(RectTransform* rect, glm::vec2 to, float seconds);
TweenHandle Size(RectTransform* rect, glm::vec2 to, float seconds);  // sizeDelta
TweenHandle Color(Graphic* graphic, glm::vec4 to, float seconds);
}  // namespace UiTween

}  // namespace Engine
