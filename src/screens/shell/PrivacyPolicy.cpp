/*
 * Starts the app with two coroutines: one cycles the loading text, while Boot begins a held scene
 * load, starts the ad service and waits for it. A ready service and an expired wait both end in
 * letting the scene in.
 */
#include "screens/shell/PrivacyPolicy.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AdServiceReadiness.h"
#include "screens/shell/LoadingTextCycle.h"
#include "screens/shell/SceneKeys.h"

void PrivacyPolicy::Start() {
    StartCoroutine(CycleLoadingText(txtLoading));
    StartCoroutine(Boot());
}

Engine::Task PrivacyPolicy::Boot() {
    Engine::World& world = Engine::World::Current();
    pendingLoad = world.scenes.LoadSceneAsync(SceneKeys::FirstScene);
    pendingLoad->allowSceneActivation = false;
    Engine::AdServiceReadiness& ads = Engine::AdServiceReadiness::Of(world);
    ads.Initialise(sdkKey);
    // Unscaled time keeps the limit independent of the game's time scale.
    const double deadline = world.time.unscaledTime + AdWaitSeconds;
    co_await Engine::Until([&] { return ads.IsInitialised() || world.time.unscaledTime >= deadline; });
    if (!ads.IsInitialised())
        Engine::Log::Warning("The ad service did not report initialised within {} s: going on without ads", AdWaitSeconds);
    pendingLoad->allowSceneActivation = true;
}
