// One animation of a popup's intro or outro list: a tween configured in the template (what it moves,
// from, to, delay, duration, ease), played forwards from its start on real time, or backwards.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace Corvan::Framework {

struct TweenAnimation {
    enum class Kind { Fade, Move, Scale };
    Kind kind = Kind::Scale;
    glm::vec3 from{0.0f};  // Fade: x is the alpha; Move: x, y are the anchored position
    glm::vec3 to{1.0f};
    float delay = 0;
    float duration = 0.3f;
    Engine::Ease ease = Engine::Ease::OutQuad;
};

class UIAnimationConfig : public Engine::Behaviour {
public:
    TweenAnimation tweenAnimation;
    bool isPlayBackwards = false;  // on hide: play backwards instead of restarting
    float outro_TimeDelay = 0;     // above 0: replaces the animation's delay before the backwards play

    // From the start value, after the delay.
    void Restart();
    // Back from where it is to the start value, after `seconds` of real time.
    void PlayBackwardsAfter(float seconds);
    float Delay() const { return tweenAnimation.delay; }
    bool IsPlaying() const { return tween.IsPlaying() || wait.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void Build();
    void Apply(glm::vec3 value);

    Engine::TweenHandle tween;
    Engine::TweenHandle wait;
};

}  // namespace Corvan::Framework
