// One toast on screen: its text, shown for disableTime seconds from its last message, then back to
// its pool (deactivated).
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace Engine {
class Text;
}

class ToastElement : public Engine::Behaviour {
public:
    static constexpr float DisableSeconds = 2.0f;

    Engine::Text* mText = nullptr;
    float lifeTime = 0;
    float disableTime = DisableSeconds;

    // Sets the text and restarts the life time.
    void SetMessage(std::string text);

protected:
    void Update() override;
};
