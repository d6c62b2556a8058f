// The board start's offers: a board that follows another runs the sequencer's start-of-level check, or,
// the first time banners would show (level 3 on, not yet accepted, no No-Ads pack), opens the No-Ads
// offer by itself and accepts banners when it closes; a board entered from the menu runs no check. The
// offer position is None once the check has been made.
#include <algorithm>

#include <gtest/gtest.h>

#include "board/gameplay/Gameplay.h"
#include "framework/events/Server.h"
#include "monetisation/UserPackageManager.h"
#include "platform/core/Log.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/events/PlayerEvents.h"
#include "screens/shell/LevelStartOffers.h"
#include "screens/shell/Manager.h"
#include "support/BoardHarness.h"

namespace {

struct Start {
    const char* name;
    SceneType from;
    int level;
    bool accepted;  // banners accepted before
    bool noAds;     // the No-Ads pack owned
    bool checkRuns;
    bool noAdsOfferOpens;
};

class LevelStartOffers : public BoardHarness, public ::testing::WithParamInterface<Start> {
public:
    void OnBannerAccepted() { ++bannerNotices; }

protected:
    int bannerNotices = 0;
};

TEST_P(LevelStartOffers, TheBoardStartAsksTheRightOfferOnce) {
    const Start& c = GetParam();
    WithHud();
    ::LevelStartOffers::Install();
    Corvan::Framework::Server::Get<OnAcceptShowBannerChanged>().AddListener({this, &LevelStartOffers::OnBannerAccepted});
    DataManager& data = *DataManager::Instance();
    data.DayPrefs().day = 1;
    data.GameInfoPrefs().acceptShowBanner = c.accepted;
    data.GamePackagePrefs().noAdsPackUnlocked = c.noAds;
    UserPackageManager& offers = *UserPackageManager::Instance();
    offers.isStartSession = false;  // a check later in the run: the back-to-home choice
    offers.SetPackPos(PackPos::Win);
    Manager::Instance()->SetFromScene(c.from);
    Engine::Log::Capture log;
    Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}), c.level);
    Step(30);
    EXPECT_EQ(offers.packPos, PackPos::None);
    EXPECT_EQ(log.Contains("No-Ads pack offer (auto)"), c.noAdsOfferOpens);
    EXPECT_EQ(data.GameInfoPrefs().acceptShowBanner, c.accepted || c.noAdsOfferOpens);
    EXPECT_EQ(bannerNotices, c.noAdsOfferOpens ? 1 : 0);
    // The back-to-home choice drops the start-session entries from the sequence: it ran.
    const bool sessionEntriesLeft = std::ranges::any_of(offers.lstUserPackageData, [](const UserPackageData& e) { return e.isStartSession; });
    EXPECT_EQ(!sessionEntriesLeft, c.checkRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, LevelStartOffers,
    ::testing::Values(Start{"FromTheMenu", SceneType::MainMenu, 3, false, false, false, false},
                      Start{"NextLevelTwo", SceneType::GamePlay, 2, false, false, true, false},
                      Start{"NextLevelThreeFirstBanner", SceneType::GamePlay, 3, false, false, false, true},
                      Start{"NextLevelThreeBannersAccepted", SceneType::GamePlay, 3, true, false, true, false},
                      Start{"NextLevelThreeNoAdsOwned", SceneType::GamePlay, 3, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
