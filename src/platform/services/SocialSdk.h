// The social SDK: initialisation, the app-activation notice, and a notice when its own screens hide
// the game or show it again.
#pragma once

#include <functional>
#include <memory>

namespace Engine {

class World;

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialised() const = 0;
    // `onDone(succeeded)` comes through the inbox.
    virtual void Initialise(std::function<void(bool succeeded)> onDone) = 0;
    virtual void ActivateApp() = 0;
    // Called with false when the SDK's screens hide the game, true when it is shown again.
    virtual void SetVisibilityListener(std::function<void(bool shown)> onVisibility) = 0;

    // The world's SDK; until a start-up installs one, the sandbox with its default knobs.
    static SocialSdk& Of(World& world);
    static void Install(World& world, std::unique_ptr<SocialSdk> sdk);
};

}  // namespace Engine
