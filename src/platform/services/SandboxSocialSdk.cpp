/*
 * Plays the social SDK from two knobs and binds an SDK to each world. Initialisation settles later
 * through the inbox, where the initialised flag changes just before the callback hears it.
 */
#include "platform/services/SandboxSocialSdk.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/InstalledService.h"

namespace Engine {

SandboxSocialSdk::SandboxSocialSdk(const Settings& knobs)
    : initialised(knobs.GetBool("social.initialised", false)), initFails(knobs.GetBool("social.initFails", false)) {}

void SandboxSocialSdk::Initialise(std::function<void(bool)> onDone) {
    World::Current().inbox.Post([this, onDone = std::move(onDone)] {
        initialised = !initFails;
        onDone(initialised);
    });
}

void SandboxSocialSdk::ActivateApp() {
    ++activations;
    Log::Info("Social SDK: app activated");
}

void SandboxSocialSdk::ShowOwnScreen(bool covering) {
    // The listener hears whether the game is visible, the opposite of covering:
    // ShowOwnScreen(true) passes false.
    if (listener) listener(!covering);
}

SocialSdk& SocialSdk::Of(World& world) {
    auto* installed = world.services.Find<InstalledService<SocialSdk>>();
    if (!installed)
        installed = &world.services.Emplace<InstalledService<SocialSdk>>(std::make_unique<SandboxSocialSdk>(Settings{}));
    return *installed->service;
}

void SocialSdk::Install(World& world, std::unique_ptr<SocialSdk> sdk) { InstallService(world, std::move(sdk)); }

}  // namespace Engine
