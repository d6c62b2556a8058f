// A lost board through its dialogs, pressed as a player presses them: the out-of-space notice, the two
// revival offers paid with coins or declined, the failed screen and its try again; the replay
// confirmation of the HUD and the hard-level warning.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "app/GameScreens.h"
#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "monetisation/UserPackageManager.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/data/DataManager.h"
#include "screens/hud/PopupGameplayToast.h"
#include "screens/lose/PopupFailed.h"
#include "screens/lose/PopupHardLevel.h"
#include "screens/lose/PopupOutOfSpace.h"
#include "screens/lose/PopupReplay.h"
#include "screens/lose/PopupRevival.h"
#include "screens/lose/PopupRevival_2.h"
#include "support/BoardHarness.h"
#include "screens/shell/LevelStartOffers.h"
#include "screens/win/PopupNextStage.h"
#include "screens/win/WinFlowHooks.h"
#include "support/GameSounds.h"
#include "tables/DataConnector.h"

namespace {

// Plays a board to a loss or opens a dialog, then presses the buttons by node path at a point that
// passes the hit test. A loss leads from the notice to the first revival offer, then on a refusal
// to the second and at last to the failed screen; paying at either offer puts the board back in
// play. Results are read from the board, the open popups, the log and the shared player data. A
// replay replaces the board, so Board() has to be asked again after one.
class LoseFlow : public BoardHarness {
protected:
    void SetUp() override {
        // The hooks stand before a test boots its board, since a boot can open a popup by itself:
        // the hard-level test finds its warning open without a step in between.
        WithHud();
        WinFlowHooks::Install();
        LevelStartOffers::Install();
        InstallGameSounds(world);
    }
    // Four buses fill the four open bays; the line wants colour 0, whose bus still stands on the lot.
    void LoseWithTheRightBusOnTheLot(int levelNumber = 1) {
        // Entries 0 to 3 carry colours 1 to 4 and entry 4 carries colour 0. The line starts with
        // four passengers of colour 0, so the four parked buses can take nobody and the twenty
        // wait on.
        Boot(MakeLevel({BusEntry(0, 1, -6, 0), BusEntry(0, 2, -3, 0), BusEntry(0, 3, 0, 0), BusEntry(0, 4, 3, 0),
                        BusEntry(0, 0, 6, 0)},
                       {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}),
             levelNumber);
        for (int entry = 0; entry < 4; ++entry) TapBus(entry);
        // At most 900 steps, 15 seconds; the wait ends as soon as the loss is set.
        ASSERT_TRUE(StepUntil([&] { return Board().result == BoardResult::Lost; }, 900));
    }
    void SetCoins(int coins) { DataManager::Instance()->GameCurrencyPrefs().coin = coins; }
    int Coins() const { return DataManager::Instance()->GameCurrencyPrefs().coin; }
    // Read from the config table, so the tests state balances relative to the price and survive a
    // change of it.
    static int Price() { return DataConnector::Instance()->GetDB_PopupConfig_Model(PopupConfigType::Revival)->coin; }
    bool Open(std::string_view key) const { return screens.IsPopupOpen(key); }
    bool WaitFor(std::string_view key, int frames = 600) {
        return StepUntil([&] { return Open(key); }, frames);
    }
    // Presses a node of an open popup as the script line tap-ui does, once its show has settled.
    void TapUi(const std::string& path) {
        Step(30);
        // A hidden or covered node gives an error instead of a point, so a button the player could
        // not press fails the test with the reason.
        const auto point = screens.TapPoint(path);
        ASSERT_TRUE(point) << point.error;
        TapScreen(*point);
    }
    int LockedAdsBays() const {
        const auto& bays = Board().ExitArea()->placeAreas;
        // Entries of the bay list may be null and are skipped. Callers compare the count before
        // and after a revival, so the number of Ads bays in the scene does not matter.
        return static_cast<int>(std::count_if(bays.begin(), bays.end(), [](const PlaceArea* bay) {
            return bay && bay->Type() == PlaceType::Ads && bay->Islock();
        }));
    }
    // Rounds up and adds one step, so the moment asked for has passed: 1.2 s gives at least 73
    // steps of 1/60 s.
    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kDelta)) + 1); }

    GameScreens screens{world};
};

TEST_F(LoseFlow, TheNoticeThenARevivalByCoinsOpensABayAndTheLevelGoesOnToTheWin) {
    // 30 over the price, so a single payment leaves exactly 30 and any other charge shows.
    SetCoins(Price() + 30);
    const Engine::Log::Capture log;
    LoseWithTheRightBusOnTheLot();
    ASSERT_TRUE(WaitFor(PopupOutOfSpace::KeyName(), 120)) << "the notice opens a second after the loss";
    const auto sounds = PlayedSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "LoseGame"), sounds.end());
    ASSERT_TRUE(WaitFor(PopupRevival::KeyName()));
    EXPECT_FALSE(Open(PopupOutOfSpace::KeyName())) << "the notice closed itself";

    PopupRevival& offer = *PopupRevival::Instance();
    EXPECT_EQ(offer.txtPrice->text, std::to_string(Price()));
    EXPECT_FALSE(offer.objVideo->ActiveSelf()) << "coins pay: the coin button is the only way";
    const int lockedBefore = LockedAdsBays();
    TapUi("PopupRevival/Panel/ButtonCoin");
    EXPECT_EQ(Coins(), 30) << "the price was paid once";
    EXPECT_TRUE(log.Contains("Analytics event material_out amount=" + std::to_string(Price()) + " from_m=revival_1"));
    EXPECT_EQ(LockedAdsBays(), lockedBefore - 1) << "the first locked Ads bay opened";
    // The result turns back to Playing with the press, but the board's state does so only after
    // the sort; the two are checked apart.
    EXPECT_EQ(Board().result, BoardResult::Playing);

    // Half a second before the sort and 1.2 s for it.
    StepSeconds(0.5f + 1.2f);  // the revive sort
    EXPECT_EQ(Board().State(), GameState::Playing);
    // Entry 4 is the colour 0 bus the head of the line has waited for; the bay just opened gives
    // it a place, and the line can move again.
    TapBus(4);
    ASSERT_TRUE(StepUntil([&] { return Board().result != BoardResult::Playing; }, 3000));
    EXPECT_EQ(Board().result, BoardResult::Won) << "the revived board is played to its end";
    EXPECT_EQ(Board().countRevival, 0) << "a coin revival is not a video one";
}

// Short of the price: the shop is offered over the offer and nothing is paid or revived; declining both
// offers leads to the failed screen, whose try again replays the same level.
TEST_F(LoseFlow, ShortOfCoinsTheOfferStaysThenDecliningBothLeadsToTryAgain) {
    // One coin short, the nearest balance that must still be refused.
    SetCoins(Price() - 1);
    const Engine::Log::Capture log;
    // Level 3 and not the default 1, so the failed screen's text and the replayed level show that
    // the number was carried through.
    LoseWithTheRightBusOnTheLot(3);
    ASSERT_TRUE(WaitFor(PopupRevival::KeyName()));
    TapUi("PopupRevival/Panel/ButtonCoin");
    Step(30);
    EXPECT_EQ(Coins(), Price() - 1) << "a short balance pays nothing";
    EXPECT_TRUE(Open(PopupRevival::KeyName())) << "the offer stays";
    EXPECT_EQ(Board().result, BoardResult::Lost) << "and revives nothing";
    EXPECT_TRUE(log.Contains("Shop pressed"));
    // The toast list has the newest first, so the front is the one this press raised and not one
    // left by the bay row.
    EXPECT_EQ(PopupGameplayToast::ShownTexts().front(), "Not enough coins!");

    TapUi("PopupRevival/Panel/ButtonClose");
    ASSERT_TRUE(WaitFor(PopupRevival_2::KeyName()));
    // No bus took anyone, so all 20 of the 20 passengers are left.
    EXPECT_EQ(PopupRevival_2::Instance()->txtPercent->text, "Passengers left: 100%");
    TapUi("PopupRevival_2/Panel/ButtonClose");
    ASSERT_TRUE(WaitFor(PopupFailed::KeyName()));
    EXPECT_EQ(PopupFailed::Instance()->txtDes->text, "Level 3 ran out of space.\nGive it another go!");
    EXPECT_EQ(UserPackageManager::Instance()->packPos, PackPos::Fail);
    EXPECT_EQ(UserPackageManager::Instance()->session.countTimesShowPopupStarterEnjoyFail, 1);
    EXPECT_EQ(DataManager::Instance()->UserInfoPrefs().countFail, 1);

    // Kept to tell the new board from the lost one. The wait below also checks for null, since
    // there may be no board for a while during the change.
    const Engine::Handle<Gameplay> lost(&Board());
    TapUi("PopupFailed/Panel/ButtonTryAgain");
    EXPECT_TRUE(PopupNextStage::Instance()) << "the replay goes through the stage curtain";
    ASSERT_TRUE(StepUntil([&] { return Gameplay::Instance() && Engine::Handle<Gameplay>(Gameplay::Instance()) != lost; }, 300));
    Step(2);
    EXPECT_EQ(Board().playingLevel, 3) << "the same level again";
    EXPECT_EQ(Board().result, BoardResult::Playing);
    EXPECT_EQ(Coins(), Price() - 1);
}

// With coins for it, the second offer's coin button sorts the line and the board goes on.
TEST_F(LoseFlow, TheSecondOfferPaidWithCoinsSortsTheLineAndPlayGoesOn) {
    SetCoins(0);
    const Engine::Log::Capture log;
    LoseWithTheRightBusOnTheLot();
    ASSERT_TRUE(WaitFor(PopupRevival::KeyName()));
    TapUi("PopupRevival/Panel/ButtonClose");
    ASSERT_TRUE(WaitFor(PopupRevival_2::KeyName()));
    // Paid in only once the second offer is open, so the coin button has to look at the balance
    // when pressed, not when the offer was shown.
    SetCoins(Price());
    TapUi("PopupRevival_2/Panel/ButtonCoin");
    EXPECT_EQ(Coins(), 0) << "coins equal to the price pay it and leave 0";
    EXPECT_TRUE(log.Contains("from_m=revival_2"));
    // The sort runs from the press itself here, so the wait after it is 1.2 s without the extra
    // half second of the first offer.
    EXPECT_EQ(Board().State(), GameState::Booster_Sort);
    StepSeconds(1.2f);
    EXPECT_EQ(Board().State(), GameState::Playing);
    EXPECT_EQ(Board().result, BoardResult::Playing);
    EXPECT_FALSE(Open(PopupFailed::KeyName()));
}

TEST_F(LoseFlow, TheHudsReplayAsksFirstAndOnlyYesReplays) {
    Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}));
    Step();
    const Engine::Log::Capture log;
    TapUi("PopupGamePlay/Safe/Top/ButtonReplay");
    ASSERT_TRUE(WaitFor(PopupReplay::KeyName(), 10));
    TapUi("PopupReplay/Panel/ButtonNo");
    // A full second, longer than the half-second shield fade of a confirmed replay, so a reload
    // started by mistake would be in the log by now.
    Step(60);
    EXPECT_FALSE(Open(PopupReplay::KeyName()));
    EXPECT_FALSE(log.Contains("Load scene GamePlay")) << "no keeps the board";

    const Engine::Handle<Gameplay> first(&Board());
    TapUi("PopupGamePlay/Safe/Top/ButtonReplay");
    // No separate wait is needed: the 30 steps at the start of TapUi give the confirmation time to
    // open.
    TapUi("PopupReplay/Panel/ButtonYes");
    // Set by the press, before the new board exists.
    EXPECT_EQ(UserPackageManager::Instance()->packPos, PackPos::Replay);
    ASSERT_TRUE(StepUntil([&] { return Gameplay::Instance() && Engine::Handle<Gameplay>(Gameplay::Instance()) != first; }, 120));
}

// Level 7 is in the shipped hard-level table: its warning runs 3 s from its first frame, plays its
// sound and lights its image in between, and leaves the board to the player's taps.
TEST_F(LoseFlow, AHardLevelOpensItsWarningWhichGoesByItself) {
    Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}), 7);
    ASSERT_TRUE(Board().isHardLevel);
    ASSERT_TRUE(Open(PopupHardLevel::KeyName()));
    PopupHardLevel& warning = *PopupHardLevel::Instance();
    struct Ends {
        int count = 0;
        void Count() { ++count; }
    } ends;
    // The event is static and holds the address of a local, so the listener has to be removed
    // before this test returns.
    PopupHardLevel::OnHardAnimationComplete.AddListener({&ends, &Ends::Count});
    // Lands after the backdrop and inside the 3 s of the warning, while the image is lit; the 2 s
    // stepped later carry it past the end.
    StepSeconds(PopupHardLevel::BackdropSeconds + 1.0f);
    EXPECT_TRUE(warning.shieldBg->ActiveSelf());
    TapBus(0);
    EXPECT_NE(Bus(0).State(), CarState::Idle) << "the warning takes no taps: the board plays under it";
    EXPECT_GT(warning.imgHard->color.a, 0.5f) << "the animation's on event lit the image";
    const auto sounds = PlayedSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "HardLevel"), sounds.end());
    StepSeconds(2.0f);
    // Exactly one call: the warning ends once.
    EXPECT_EQ(ends.count, 1);
    EXPECT_FALSE(Open(PopupHardLevel::KeyName()));
    PopupHardLevel::OnHardAnimationComplete.RemoveAllListeners();

    // A second boot in the same test, so the warning must stay away because of the level number
    // and not because the hooks are missing.
    Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}), 8);
    EXPECT_FALSE(Open(PopupHardLevel::KeyName())) << "level 8 is not hard";
}

}  // namespace
