// The boot scene's controller: loads "FirstScene" with its activation held, starts the ad service and
// lets the scene in once the service reports initialised, or after AdWaitSeconds without ads.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"

namespace Engine {
struct AsyncOperation;
class Text;
}

class PrivacyPolicy : public Engine::Behaviour {
public:
    // A service that never answers must not keep the player on the boot screen.
    static constexpr float AdWaitSeconds = 5.0f;

    std::string sdkKey;  // the ad service's account key (the setting "ads.sdkKey")
    Engine::Text* txtLoading = nullptr;

protected:
    void Start() override;

private:
    Engine::Task Boot();

    std::shared_ptr<Engine::AsyncOperation> pendingLoad;
};
