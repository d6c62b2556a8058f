// What each kind of template animation moves: the node's group opacity (else its graphic's alpha),
// its anchored position, or its scale.
#include "screens/popup/UIAnimationConfig.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Corvan::Framework {

void UIAnimationConfig::Apply(glm::vec3 value) {
    switch (tweenAnimation.kind) {
        case TweenAnimation::Kind::Scale: node()->localScale = value; break;
        case TweenAnimation::Kind::Fade:
            if (auto* group = node()->GetComponent<Engine::CanvasGroup>()) group->alpha = value.x;
            else if (auto* graphic = node()->GetComponent<Engine::Graphic>()) graphic->color.a = value.x;
            break;
        case TweenAnimation::Kind::Move:
            if (auto* rect = node()->GetComponent<Engine::RectTransform>()) rect->anchoredPosition = glm::vec2(value);
            break;
    }
}

}  // namespace Corvan::Framework
