// The shield before a replay: a full-screen group that fades to opaque, then runs the replay. It is
// never faded back: the scene is replaced behind it.
#pragma once

#include <functional>

#include "platform/core/Object.h"
#include "platform/scene/Behaviour.h"

namespace Engine {
class CanvasGroup;
}

class UIReplay : public Engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.5f;

    static UIReplay* Instance() { return instance.Get(); }

    // Shows the shield at opacity 0, fades it in, then runs `action`. Without a shield the action runs at once.
    static void Show(std::function<void()> action);

    Engine::CanvasGroup* shieldCanvas = nullptr;

protected:
    void Awake() override;

private:
    void Finish();

    std::function<void()> pending;
    static inline Engine::Handle<UIReplay> instance;
};
