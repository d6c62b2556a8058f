// Coins, boosters, settings, packs and info flags: the rules and the events they raise.
#include <gtest/gtest.h>

#include <climits>

#include "EventLog.h"
#include "platform/core/Log.h"
#include "playerdata/records/GameCurrencyPrefs.h"
#include "playerdata/records/GameInfoPrefs.h"
#include "playerdata/records/GamePackagePrefs.h"
#include "playerdata/records/GameSettingPrefs.h"

namespace {

using Lines = std::vector<std::string>;

// A refused spend must leave both the balance and the listeners alone. An accepted one raises the
// coin event first and then repeats all three booster stocks, although the spend did not change
// them.
TEST(GameCurrencyPrefs, SubCoinRefusesTooLittleAndOtherwiseRaisesCoinThenBoosters) {
    GameCurrencyPrefs currency;
    currency.coin = 4;
    currency.sort = 1;
    currency.shuffle = 2;
    currency.vip = 3;
    EventLog events;
    EXPECT_FALSE(currency.SubCoin(5));
    EXPECT_EQ(currency.coin, 4);
    EXPECT_TRUE(events.lines.empty());

    // Spending the exact balance is allowed and leaves 0.
    EXPECT_TRUE(currency.SubCoin(4));
    EXPECT_EQ(currency.coin, 0);
    EXPECT_EQ(events.lines, (Lines{"coin 0", "booster Sort 1", "booster Shuffle 2", "booster VIP 3"}));
}

// Zero is neither refused nor skipped, so a call that changes no number still sends the current
// values to every listener.
TEST(GameCurrencyPrefs, AddCoinOfZeroStillRaisesAllFourEvents) {
    GameCurrencyPrefs currency;
    EventLog events;
    currency.AddCoin(0);
    EXPECT_EQ(events.lines, (Lines{"coin 0", "booster Sort 0", "booster Shuffle 0", "booster VIP 0"}));
}

// Each event carries the stock after the change, which is why VIP shows 5 and then 0. Six calls
// give five events, because the refused SubShuffle raises none.
TEST(GameCurrencyPrefs, BoosterStocksRaiseOnlyTheirOwnEvent) {
    GameCurrencyPrefs currency;
    EventLog events;
    currency.AddSort(2);
    currency.AddShuffle(1);
    currency.AddVIP(5);
    // Asks for 2 with only 1 in stock, so the stock stays at 1, as checked at the end.
    EXPECT_FALSE(currency.SubShuffle(2));
    EXPECT_TRUE(currency.SubVIP(5));
    EXPECT_TRUE(currency.SubSort(1));
    EXPECT_EQ(events.lines, (Lines{"booster Sort 2", "booster Shuffle 1", "booster VIP 5", "booster VIP 0", "booster Sort 1"}));
    EXPECT_EQ(currency.shuffle, 1);
}

TEST(GameCurrencyPrefs, BalancesStopAtTheIntegerLimitInsteadOfWrapping) {
    GameCurrencyPrefs currency;
    currency.coin = INT_MAX - 1;
    // The plain sum would pass INT_MAX by 9, and signed overflow is undefined behaviour in C++.
    // The balance stops at the limit instead.
    currency.AddCoin(10);
    EXPECT_EQ(currency.coin, INT_MAX);
}

// A negative price or amount from a table or a remote value must not turn a spend into a gain, nor a
// grant into a spend that takes a balance below 0.
TEST(GameCurrencyPrefs, NegativeAmountsAreRefusedByEveryOperation) {
    using Operation = bool (GameCurrencyPrefs::*)(int);
    // The eight operations share one signature, bool taking an int, so pointers to members can run
    // them all through the same checks. A new currency operation has to be added to this list to
    // be covered.
    for (const Operation operation :
         {&GameCurrencyPrefs::AddCoin, &GameCurrencyPrefs::SubCoin, &GameCurrencyPrefs::AddSort, &GameCurrencyPrefs::SubSort,
          &GameCurrencyPrefs::AddShuffle, &GameCurrencyPrefs::SubShuffle, &GameCurrencyPrefs::AddVIP, &GameCurrencyPrefs::SubVIP}) {
        // INT_MIN is the special one: it has no positive counterpart in int, so code that negated
        // the amount before checking it would overflow.
        for (const int number : {-1, -500, INT_MIN}) {
            GameCurrencyPrefs currency;
            // With 100 in every balance, a change to any of them in either direction shows in the
            // comparison with the copy.
            currency.coin = currency.sort = currency.shuffle = currency.vip = 100;
            const GameCurrencyPrefs before = currency;
            EventLog events;
            Engine::Log::Capture log;
            EXPECT_FALSE((currency.*operation)(number)) << number;
            EXPECT_EQ(currency, before) << number;
            EXPECT_TRUE(events.lines.empty());
            // An ASSERT and not an EXPECT, because the next line reads the first log entry and
            // needs one to exist. The capture is made anew for each call, so the count of 1
            // belongs to this call.
            ASSERT_EQ(log.Count(Engine::Log::Level::Error), 1);
            EXPECT_NE(log.lines[0].text.find("is negative"), std::string::npos) << log.lines[0].text;
        }
    }
}

// Sound and vibration are changed first and the list checked while still empty, so the single
// event can only come from SetMusic.
TEST(GameSettingPrefs, OnlyMusicRaisesTheSettingEvent) {
    GameSettingPrefs settings;
    EventLog events;
    settings.SetSound(false);
    settings.SetVibration(false);
    EXPECT_TRUE(events.lines.empty());
    settings.SetMusic(false);
    EXPECT_EQ(events.lines, (Lines{"setting"}));
    EXPECT_FALSE(settings.sound || settings.music || settings.vibration);
}

// The order matters for the VIP slot alone: "vipslot" is raised before the pack's own event, so
// whoever reacts to the pack event does so after the bay's listeners were told.
TEST(GamePackagePrefs, UnlocksRaiseTheirPackAndTheVipSlotOpensItsBayFirst) {
    GamePackagePrefs packs;
    EventLog events;
    packs.Unlock_StarterPack();
    packs.Unlock_EnjoyPack();
    packs.Unlock_NoAdsPack();
    packs.Unlock_VIPSlotPack();
    EXPECT_EQ(events.lines, (Lines{"package StarterPack", "package EnjoyPack", "package NoAds", "vipslot", "package VIPSlot"}));
    EXPECT_TRUE(packs.starterPackUnlocked && packs.enjoyPackUnlocked && packs.noAdsPackUnlocked && packs.vipSlotPackUnlocked);
}

// Claiming and the daily reset both change whether the free coins are available, so each raises
// the shop dot's event.
TEST(GamePackagePrefs, TheFreeCoinFlagLightsTheShopDotBothWays) {
    GamePackagePrefs packs;
    EventLog events;
    packs.Claim_FreeCoinShop();
    EXPECT_TRUE(packs.freeCoinShopClaimed);
    packs.ResetDayFreeCoinShop();
    EXPECT_FALSE(packs.freeCoinShopClaimed);
    EXPECT_EQ(events.lines, (Lines{"dot shop", "dot shop"}));
}

TEST(GameInfoPrefs, LevelRealIsTheIndexPlusOne) {
    GameInfoPrefs info;
    EXPECT_EQ(info.LevelReal(), 1);
    info.level = 5;
    EXPECT_EQ(info.LevelReal(), 6);
    // Adding one here would overflow, so the highest index returns itself and not a negative
    // level.
    info.level = INT_MAX;
    EXPECT_EQ(info.LevelReal(), INT_MAX);
}

// Every case starts from a fresh record and checks all three flags, which shows that the call sets
// one flag and leaves the other two alone.
TEST(GameInfoPrefs, BoosterIntroductionFlags) {
    struct Case { BoosterType booster; bool sort, shuffle, vip; };
    const Case cases[] = {
        {BoosterType::Sort, true, false, false},
        {BoosterType::Shuffle, false, true, false},
        {BoosterType::VIP, false, false, true},
        {static_cast<BoosterType>(7), false, false, true},  // anything else counts as VIP
    };
    for (const Case& c : cases) {
        GameInfoPrefs info;
        info.SetFirstTimeOpenBoosterComplete(c.booster);
        EXPECT_EQ(info.firstTimeOpenComplete_Sort, c.sort);
        EXPECT_EQ(info.firstTimeOpenComplete_Shuffle, c.shuffle);
        EXPECT_EQ(info.firstTimeOpenComplete_Vip, c.vip);
    }
}

TEST(GameInfoPrefs, AcceptingBannersOnlySetsTheFlag) {
    // The board raises OnAcceptShowBannerChanged itself once its No Ads offer closes.
    GameInfoPrefs info;
    // Listens during the call to show that setting the flag tells nobody; code that relies on the
    // event has to raise it separately.
    EventLog events;
    info.SetAcceptShowBanner();
    EXPECT_TRUE(info.acceptShowBanner);
    EXPECT_TRUE(events.lines.empty());
}

}  // namespace
