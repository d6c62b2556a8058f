// A short notice that pops in over its parent, stays a moment, fades out and goes back to the shared
// spawn pool "notification". Every tween runs on real time.
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

class NotificationText : public Engine::Behaviour {
public:
    static constexpr const char* PoolKey = "notification";

    Engine::RectTransform* rect = nullptr;
    Engine::Text* txtNotificationText = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;
    float duration = 0.3f;         // the pop-in scale
    float durationFadeIn = 0.1f;
    float durationDelay = 0.5f;    // after the pop-in, before the fade-out
    float durationFadeOut = 0.5f;

    void Init(std::string text);

private:
    void FadeOut();
    void Despawn();

    Engine::TweenHandle tween1;  // the pop-in
    Engine::TweenHandle tween2;  // the wait and fade-out
};
