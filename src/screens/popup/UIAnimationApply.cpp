// What each kind of template animation moves.
#include "screens/popup/UIAnimationConfig.h"

namespace Corvan::Framework {

void UIAnimationConfig::Apply(glm::vec3 value) {
    switch (tweenAnimation.kind) {
        case TweenAnimation::Kind::Scale: node()->localScale = value; break;
        case TweenAnimation::Kind::Fade:
        case TweenAnimation::Kind::Move: break;
    }
}

}  // namespace Corvan::Framework
