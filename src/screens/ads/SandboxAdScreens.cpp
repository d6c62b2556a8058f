#include "screens/ads/SandboxAdScreens.h"

#include "monetisation/ads/MaxAdsManager.h"
#include "platform/core/World.h"
#include "platform/services/AdSandbox.h"
#include "platform/text/Localization.h"
#include "screens/ads/PopupSandboxAd.h"
#include "screens/ads/PopupSandboxBanner.h"
#include "screens/hud/BannerSlot.h"
#include "screens/hud/PopupGameplayToast.h"
#include "screens/shell/Manager.h"

namespace {

class PopupScreen final : public Engine::SandboxAdScreen {
public:
    void Open(Engine::AdKind kind) override { PopupSandboxAd::Show(kind); }
    void Close() override { PopupSandboxAd::Dismiss(); }
    void SetBannerShown(bool shown) override {
        if (shown) PopupSandboxBanner::Show();
        else PopupSandboxBanner::Dismiss();
    }
};

void ShowNotice(const char* term) { PopupGameplayToast::Show(Engine::Localize(term)); }

void SetBannerShown(bool shown) {
    if (shown) Manager::Instance()->ShowBanner();
    else Manager::Instance()->HideBanner();
}

}  // namespace

void InstallSandboxAdScreens(Engine::World& world) {
    if (Engine::AdSandbox* sandbox = Engine::AdSandbox::Find(world)) sandbox->SetScreen(std::make_unique<PopupScreen>());
    MaxAdsManager::Instance()->showNotice = &ShowNotice;
    // The HUD's banner rule reaches the banner through the shell's entry points.
    BannerSlot::Current() = {.available = [] { return Engine::AdMediation::Find(Engine::World::Current()) != nullptr; },
                             .setShown = &SetBannerShown};
    world.AtTeardown([] { BannerSlot::Current() = {}; });
}
