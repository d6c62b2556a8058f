/*
 * Connects the ad services to the game's popups: the sandbox opens and dismisses its ad through
 * PopupScreen, and the ad manager's notices reach the gameplay toast as localized text.
 */
#include "screens/ads/SandboxAdScreens.h"

#include "monetisation/ads/MaxAdsManager.h"
#include "platform/core/World.h"
#include "platform/services/AdSandbox.h"
#include "platform/text/Localization.h"
#include "screens/ads/PopupSandboxAd.h"
#include "screens/hud/PopupGameplayToast.h"

namespace {

class PopupScreen final : public Engine::SandboxAdScreen {
public:
    void Open(Engine::AdKind kind) override { PopupSandboxAd::Show(kind); }
    void Close() override { PopupSandboxAd::Dismiss(); }
};

void ShowNotice(const char* term) { PopupGameplayToast::Show(Engine::Localize(term)); }

}  // namespace

void InstallSandboxAdScreens(Engine::World& world) {
    // A world without a sandbox skips the screen but still gets the notice hook.
    if (Engine::AdSandbox* sandbox = Engine::AdSandbox::Find(world)) sandbox->SetScreen(std::make_unique<PopupScreen>());
    MaxAdsManager::Instance()->showNotice = &ShowNotice;
}
