// The banner as the HUD's rule asks for it through the shell: the sandbox's strip shows when remote
// configuration allows banners, the player accepted them and No Ads is not owned.
#include <gtest/gtest.h>

#include "AdFixture.h"
#include "playerdata/data/DataManager.h"
#include "screens/ads/PopupSandboxBanner.h"

namespace {

struct BannerCase {
    const char* name;
    bool enabled;   // remote enable_banner
    bool accepted;  // the player accepted banners
    bool noAds;
    bool shown;
};

void PrintTo(const BannerCase& c, std::ostream* out) { *out << c.name; }

class BannerRule : public AdFixture, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerRule, TheBoardShowsTheBannerOnlyWhenAllowed) {
    const BannerCase& c = GetParam();
    Start(1, 1);
    DataManager& data = *DataManager::Instance();
    data.RemotePrefs().enable_banner = c.enabled;
    data.GameInfoPrefs().acceptShowBanner = c.accepted;
    data.GamePackagePrefs().noAdsPackUnlocked = c.noAds;
    Step(FramesPerSecond);
    EXPECT_EQ(Ads().BannerShown(), c.shown);
    EXPECT_EQ(PopupSandboxBanner::Instance() != nullptr, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Rules, BannerRule,
                         ::testing::Values(BannerCase{"Allowed", true, true, false, true},
                                           BannerCase{"RemoteOff", false, true, false, false},
                                           BannerCase{"NotAccepted", true, false, false, false},
                                           BannerCase{"NoAdsOwned", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
