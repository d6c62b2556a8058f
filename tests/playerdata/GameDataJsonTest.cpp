// The stored text of the aggregate: its exact layout, round trips, older texts and damaged ones.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "playerdata/data/GameDataJson.h"

namespace {

// Pins the stored text of GameData from four sides: exact default output, a full round trip, texts
// with parts missing, and texts with damaged parts. Populated supplies data unlike the defaults;
// the tests write it, edit the parsed JSON, read it back and compare both the data and the
// reported problems. A missing part is silently filled with its default, while a damaged part is
// filled and reported. The literal here is one line without spaces, joined from raw strings.
constexpr const char* DefaultText =
    R"({"DayPrefs":{"firstTimeOpenApp":0,"day":0,"dayToString":"","firstOpenApp":true},)"
    R"("GameCurrencyPrefs":{"coin":0,"shuffle":0,"sort":0,"vip":0},)"
    R"("GameSettingPrefs":{"sound":true,"music":true,"vibration":true,"colourMarks":false},)"
    R"("GamePackagePrefs":{"starterPackUnlocked":false,"enjoyPackUnlocked":false,"noAdsPackUnlocked":false,)"
    R"("vipSlotPackUnlocked":false,"freeCoinShopClaimed":false,"purchaseIntents":[],"creditedTransactions":[]},)"
    R"("UserInfoPrefs":{"userType":0,"tierType":3,"countInterstitial":0,"countRewarded":0,"countUnlockSlot":0,)"
    R"("countVipParking":0,"isClaimLuckyGift":false,"isShowRatingCompleted":false,"countFail":0},)"
    R"("RemotePrefs":{"enable_booster_iap":false,"level_show_interstitial":2,"time_delay_show_interstitial":90,)"
    R"("jsonConfig":"","campaign":"","country":"","enable_banner":false},)"
    R"("GameInfoPrefs":{"level":0,"firstTimeOpenComplete_Sort":false,"firstTimeOpenComplete_Shuffle":false,)"
    R"("firstTimeOpenComplete_Vip":false,"acceptShowBanner":false,"lstWinReward":[]},)"
    R"("BusPassPrefs":{"timeOpenEventData":0,"activeMode":false,"pumpkin":0,"level":0,"activateBusPass":false,)"
    R"("claimBonusPig":false,"firstOpen":false,"showPopupEndEventOneTime":false,)"
    R"("lstBusPassDataPrefs_Free":[],"lstBusPassDataPrefs_IAP":[]}})";

GameData Populated() {
    // Sets something in each of the eight records, so one that is dropped or reset on the way
    // shows up in a comparison.
    GameData data;
    data.DayPrefs.firstTimeOpenApp = Engine::DateTime::FromUtcTicks(639'105'978'000'000'000, 0).ToBinary();
    data.DayPrefs.day = 4;
    data.GameCurrencyPrefs.coin = 1250;
    data.GameCurrencyPrefs.vip = 2;
    data.GameSettingPrefs.music = false;
    data.GameSettingPrefs.colourMarks = true;
    data.GamePackagePrefs.noAdsPackUnlocked = true;
    data.UserInfoPrefs.userType = UserType::IAP;
    data.UserInfoPrefs.tierType = TierType::Tier_1;
    data.UserInfoPrefs.countFail = 17;
    // A JSON text inside a JSON text: its quotes are escaped when written and must come back
    // unchanged.
    data.RemotePrefs.jsonConfig = R"([{"tier":"Tier_1","country":["US"]}])";
    data.GameInfoPrefs.level = 41;
    data.BusPassPrefs.activeMode = true;
    data.BusPassPrefs.timeOpenEventData = data.DayPrefs.firstTimeOpenApp;
    // Creates the lines first; indexes 0 and 2 below need them to exist.
    data.BusPassPrefs.EnsureLines(3, 3);
    data.BusPassPrefs.lstBusPassDataPrefs_Free[0].itemState = ItemState::CLAIMED;
    data.BusPassPrefs.lstBusPassDataPrefs_IAP[2].itemState = ItemState::CAN_CLAIM;
    return data;
}

TEST(GameDataJson, DefaultsWriteEveryRecordAndFieldInDeclarationOrder) {
    // Compared as text, because parsing into nlohmann::json sorts the keys and would hide a
    // changed order.
    EXPECT_EQ(WriteGameDataJson(GameData{}), DefaultText);
}

TEST(GameDataJson, ReadsBackWhatItWrote) {
    const GameData data = Populated();
    const GameDataReadResult read = ReadGameDataJson(WriteGameDataJson(data));
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.data, data);
}

TEST(GameDataJson, AMissingRecordStartsFromItsDefaultsAndTheOthersKeepTheirValues) {
    nlohmann::json text = nlohmann::json::parse(WriteGameDataJson(Populated()));
    text.erase("BusPassPrefs");
    text["GameCurrencyPrefs"].erase("vip");  // older texts without newer fields
    text["GameSettingPrefs"].erase("colourMarks");
    // dump writes the keys sorted by name, so this also reads the records in another order than
    // the writer's.
    const GameDataReadResult read = ReadGameDataJson(text.dump());
    EXPECT_TRUE(read.problems.empty());
    GameData expected = Populated();
    expected.BusPassPrefs = BusPassPrefs{};
    // vip was 2 and colourMarks was true in Populated, so values left over from there would differ
    // from these defaults.
    expected.GameCurrencyPrefs.vip = 0;
    expected.GameSettingPrefs.colourMarks = false;
    EXPECT_EQ(read.data, expected);
}

TEST(GameDataJson, UnusableTextKeepsEveryDefault) {
    // One text cut short and four valid JSON values that are not an object; each gives a single
    // problem for the whole text.
    for (const char* text : {"{\"DayPrefs\":", "[1,2,3]", "42", "\"text\"", "null"}) {
        const GameDataReadResult read = ReadGameDataJson(text);
        EXPECT_EQ(read.problems.size(), 1u) << text;
        EXPECT_EQ(read.data, GameData{}) << text;
    }
}

TEST(GameDataJson, EachUnusableValueKeepsItsDefaultAndIsReported) {
    // The path to damage, the value put there, and how the report must begin. Numbers are neither
    // rounded nor wrapped: 3,000,000,000 is above the 32-bit limit of 2,147,483,647, and the
    // second date value is above what a signed 64-bit integer holds.
    struct Case { const char* pointer; nlohmann::json value; const char* problem; };
    const Case cases[] = {
        {"/GameCurrencyPrefs/coin", "lots", "GameCurrencyPrefs.coin: expected an integer"},
        {"/GameCurrencyPrefs/coin", 2.5, "GameCurrencyPrefs.coin: expected an integer"},
        {"/GameCurrencyPrefs/coin", 3'000'000'000LL, "GameCurrencyPrefs.coin: expected a 32-bit integer"},
        {"/GameSettingPrefs/sound", 0, "GameSettingPrefs.sound: expected true or false"},
        {"/UserInfoPrefs/tierType", 9, "UserInfoPrefs.tierType: not a defined value"},
        {"/GameInfoPrefs/level", -3, "GameInfoPrefs.level: expected a number of at least 0"},
        {"/RemotePrefs/jsonConfig", nlohmann::json::array(), "RemotePrefs.jsonConfig: expected a text"},
        {"/DayPrefs/firstTimeOpenApp", 4'611'686'018'427'387'000LL, "DayPrefs.firstTimeOpenApp: expected a date value"},
        {"/DayPrefs/firstTimeOpenApp", 18'446'744'073'709'551'615ULL, "DayPrefs.firstTimeOpenApp: expected a 64-bit integer"},
        {"/BusPassPrefs/lstBusPassDataPrefs_Free", "none", "BusPassPrefs.lstBusPassDataPrefs_Free: expected an array"},
        {"/BusPassPrefs/lstBusPassDataPrefs_Free/1", 7, "BusPassPrefs.lstBusPassDataPrefs_Free[1]: expected an object"},
        {"/BusPassPrefs/lstBusPassDataPrefs_IAP/2/itemState", 5, "BusPassPrefs.lstBusPassDataPrefs_IAP[2].itemState: not a defined value"},
        {"/GamePackagePrefs", "all", "GamePackagePrefs: expected an object"},
    };
    const GameData good = Populated();
    const nlohmann::json goodText = nlohmann::json::parse(WriteGameDataJson(good));
    for (const Case& c : cases) {
        // A fresh copy for each case, so that damage does not add up and one problem is the right
        // count.
        nlohmann::json text = goodText;
        text[nlohmann::json::json_pointer(c.pointer)] = c.value;
        const GameDataReadResult read = ReadGameDataJson(text.dump());
        ASSERT_EQ(read.problems.size(), 1u) << c.pointer;
        // rfind with position 0 tests for a prefix; the report may go on after it.
        EXPECT_EQ(read.problems[0].rfind(c.problem, 0), 0u) << read.problems[0];

        // Everything else is as stored; the damaged value is back at its default.
        nlohmann::json expected = goodText;
        const nlohmann::json defaults = nlohmann::json::parse(WriteGameDataJson(GameData{}));
        const auto pointer = nlohmann::json::json_pointer(c.pointer);
        // Default lists are empty, so a path into a line is not found there and its expected value
        // is spelled out: a damaged line comes back with id 1, matching its place, and a damaged
        // field as 0.
        if (defaults.contains(pointer)) {
            expected[pointer] = defaults[pointer];
        } else if (std::string(c.pointer) == "/BusPassPrefs/lstBusPassDataPrefs_Free/1") {
            expected[pointer] = {{"id", 1}, {"itemState", 0}};
        } else {
            expected[pointer] = 0;  // a line's field
        }
        EXPECT_EQ(nlohmann::json::parse(WriteGameDataJson(read.data)), expected) << c.pointer;
    }
}

}  // namespace
