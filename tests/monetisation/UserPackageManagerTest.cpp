// The offer sequencer in a running world: the chosen offer opens after the overlay's 0.25 s, the
// continuation runs when it closes, and an entry with nothing to open still lets the continuation run.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/UserPackageManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/StorageTestFolder.h"
#include "playerdata/data/DataManager.h"
#include "tables/analytics/FirebaseManager.h"

namespace {

// The tests step a real world in frames of this length and watch the sequencer through a recording
// OfferScreens. A check blocks input at once, makes its choice, and opens the popup once the
// overlay time has passed; the caller's continuation runs when the popup closes, or directly when
// there is nothing to open or no screens are set. The calls are recorded in order, so the tests
// see both what happened and when.
constexpr float Frame = 1.0f / 60.0f;

class RecordingScreens : public OfferScreens {
public:
    std::vector<std::string> calls;
    // Holds the sequencer's callback so that a test can decide when the popup closes. It is empty
    // until an offer has been opened.
    std::function<void()> close;
    void BlockInput(float seconds) override { calls.push_back("block " + std::to_string(static_cast<int>(seconds))); }
    void UnblockInput() override { calls.push_back("unblock"); }
    bool OpenOffer(PackageType offer, std::function<void()> onClosed) override {
        calls.push_back("open " + std::string(OfferPopupKey(offer)));
        close = std::move(onClosed);
        return true;
    }
};

class UserPackageManagerTest : public ::testing::Test {
protected:
    // The data manager is configured for this world before its Instance is asked for, and the
    // preferences are set before any check runs. Day 1 with stored level 4 is a later day at level
    // 5, where a session start leads to the starter entry.
    UserPackageManagerTest() {
        DataManager::Configure(world, PlayerDataOptions{folder.path});
        data = DataManager::Instance();
        data->DayPrefs().day = 1;
        data->GameInfoPrefs().level = 4;
        data->UserInfoPrefs().countUnlockSlot = 2;
        sequencer = UserPackageManager::Instance();
    }
    void StepSeconds(float seconds) {
        // The division is cut to whole frames, so a wait can fall a frame short. The waits around
        // the 0.25 s limit leave room for that: about 0.1 s before it and about 0.3 s in total
        // after it.
        for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) world.Step(Frame);
    }

    // Declared before the world and therefore destroyed after it, so the folder is still there
    // while the world is taken down.
    StorageTestFolder folder;
    Engine::World world;
    DataManager* data = nullptr;
    UserPackageManager* sequencer = nullptr;
};

TEST_F(UserPackageManagerTest, TheOfferOpensAfterTheOverlayAndTheContinuationWaitsForItToClose) {
    RecordingScreens screens;
    sequencer->SetScreens(&screens);
    int completed = 0;
    sequencer->CheckShowPackOnStartGame([&] { ++completed; });
    ASSERT_FALSE(FirebaseManager::Instance()->Queued().empty());
    EXPECT_EQ(FirebaseManager::Instance()->Queued().back()->Describe(), "load_time load_time=0");
    EXPECT_EQ(data->UserInfoPrefs().countUnlockSlot, 0);  // reset after the choice was made with it
    StepSeconds(0.1f);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"block 2"}));
    StepSeconds(0.2f);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"block 2", "unblock", "open PopupStarterPack"}));
    EXPECT_TRUE(sequencer->session.showPopupStarterEnjoyOneTimesCompleted);
    EXPECT_TRUE(sequencer->lstUserPackageData[0].hasAppeared);
    StepSeconds(1.0f);
    EXPECT_EQ(completed, 0);
    screens.close();
    EXPECT_EQ(completed, 1);
    // The recorder is a local and dies before the fixture's world, so the sequencer must let go of
    // the pointer first.
    sequencer->SetScreens(nullptr);
}

// The starter entry is still chosen, and only its popup falls away. That is why the overlay goes
// up and down as usual, and the continuation runs without any close call.
TEST_F(UserPackageManagerTest, BothPacksOwnedNothingOpensAndTheContinuationStillRuns) {
    data->GamePackagePrefs().starterPackUnlocked = true;
    data->GamePackagePrefs().enjoyPackUnlocked = true;
    RecordingScreens screens;
    sequencer->SetScreens(&screens);
    int completed = 0;
    sequencer->CheckShowPackOnStartGame([&] { ++completed; });
    StepSeconds(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"block 2", "unblock"}));
    sequencer->SetScreens(nullptr);
}

TEST_F(UserPackageManagerTest, WithoutScreensTheOfferIsLoggedAndTheSequenceGoesOn) {
    Engine::Log::Capture log;
    int completed = 0;
    sequencer->CheckShowPackOnStartGame([&] { ++completed; });
    StepSeconds(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains("would open PopupStarterPack"));

    // The next check is a return home: after a loss with an even count, the VIP slot entry comes first.
    sequencer->SetPackPos(PackPos::Fail);
    // The first check reset this count to 0, so it has to be set again for the VIP slot entry to
    // be eligible.
    data->UserInfoPrefs().countUnlockSlot = 2;
    sequencer->CheckShowPackOnStartGame([&] { ++completed; });
    StepSeconds(0.5f);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(log.Contains("would open PopupSlotPark"));
    EXPECT_TRUE(sequencer->session.showPopupVIPSlotOneTimesCompleted);
}

}  // namespace
