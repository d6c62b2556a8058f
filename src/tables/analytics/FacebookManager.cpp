/*
 * Brings up the social SDK from the surviving singleton, sending the activation notice at once if
 * the SDK is ready, otherwise from the initialisation callback.
 */
#include "tables/analytics/FacebookManager.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/SocialSdk.h"

void FacebookManager::Awake() {
    SingletonDontDestroy<FacebookManager>::Awake();
    // A duplicate stops here, so it neither replaces the listener nor activates the app again.
    if (!IsInstance()) return;
    Engine::SocialSdk& sdk = Engine::SocialSdk::Of(Engine::World::Current());
    sdk.SetVisibilityListener([](bool shown) { Engine::Time::SetTimeScale(shown ? 1.0f : 0.0f); });
    if (sdk.IsInitialised()) {
        sdk.ActivateApp();
        return;
    }
    sdk.Initialise([](bool succeeded) {
        Engine::SocialSdk& live = Engine::SocialSdk::Of(Engine::World::Current());
        if (succeeded) live.ActivateApp();
        else Engine::Log::Warning("Social SDK: initialisation failed");
    });
}
