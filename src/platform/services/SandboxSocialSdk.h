// The social SDK stand-in. Knobs ("social"): "initialised" (already at start), "initFails". The app
// activation is a diagnostic line; `ShowOwnScreen` plays the SDK's screen covering the game.
#pragma once

#include "platform/core/Settings.h"
#include "platform/services/SocialSdk.h"

namespace Engine {

class SandboxSocialSdk final : public SocialSdk {
public:
    explicit SandboxSocialSdk(const Settings& knobs);

    bool IsInitialised() const override { return initialised; }
    void Initialise(std::function<void(bool)> onDone) override;
    void ActivateApp() override;
    void SetVisibilityListener(std::function<void(bool)> onVisibility) override { listener = std::move(onVisibility); }

    // The SDK's screen opens (false) or closes (true) over the game.
    void ShowOwnScreen(bool covering);
    int Activations() const { return activations; }

private:
    bool initialised;
    bool initFails;
    int activations = 0;
    std::function<void(bool)> listener;
};

}  // namespace Engine
