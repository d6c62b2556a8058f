// The warning before a hard level: a backdrop, the warning animation with its sound, then it goes by
// itself 3 s after it opened. It takes no taps: the player may start on the board under it.
#pragma once

#include <string>

#include "framework/events/BaseEvent.h"
#include "platform/coroutine/Task.h"
#include "screens/popup/PopupClass.h"

namespace Engine {
class ClipPlayer;
class Image;
}  // namespace Engine

class PopupHardLevel : public Corvan::Framework::PopupClass<PopupHardLevel> {
public:
    static constexpr float BackdropSeconds = 0.5f;
    static constexpr float SoundDelaySeconds = 0.2f;
    static constexpr float FadeSeconds = 0.35f;

    // The warning has ended; the HUD shows its hard badge from here.
    static inline Corvan::Framework::BaseEvent<> OnHardAnimationComplete;

    Engine::ClipPlayer* skeletonGraphic = nullptr;
    Engine::Image* imgHard = nullptr;
    Engine::Node* shieldBg = nullptr;
    std::string animation = "HardLevel";
    std::string on = "on";
    std::string off = "off";

    static PopupHardLevel* Show();

    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;

private:
    Engine::Task Warn();
    void OnAnimationEvent(std::string_view event);
};
