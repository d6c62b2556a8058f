// The remote keys reaching the player's remote settings and the popup table: only keys the service
// holds a value for, each checked, a refused one leaving the previous value with a diagnostic.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/RemoteConfigService.h"
#include "playerdata/records/RemotePrefs.h"
#include "tables/TableSet.h"
#include "tables/remote/RemoteConfigApply.h"

namespace {

// Remote config whose values are in force from construction. Fetch never calls back and Activate
// does nothing, so a test passes the object straight to ApplyRemoteConfig with no waiting.
class FixedRemoteValues final : public Engine::RemoteConfigService {
public:
    explicit FixedRemoteValues(std::map<std::string, std::string> values) : values(std::move(values)) {}
    void Fetch(double, std::function<void(bool)>) override {}
    void Activate() override {}
    // A missing key gives no value, whereas a key held with empty text gives an empty string. The
    // difference matters: the first leaves the setting alone silently, the second is refused with
    // a warning, as the empty level_show_interstitial case below expects.
    std::optional<std::string> GetValue(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    std::map<std::string, std::string> ActiveValues() const override { return values; }

private:
    std::map<std::string, std::string> values;
};

// A stored player whose values differ from every type's empty default.
RemotePrefs Stored() {
    RemotePrefs prefs;
    prefs.level_show_interstitial = 4;
    prefs.time_delay_show_interstitial = 95;
    prefs.enable_banner = true;
    prefs.jsonConfig = R"([{"tier1":["de"]}])";
    return prefs;
}

// Both popup tables get the same three rows, each with coin 100 and number 1, so any changed coin
// stands out. There is deliberately room for a type without a row: Win is a valid type but is in
// neither table.
TableSet Tables() {
    TableSet tables;
    for (DB_PopupConfig* table : {&tables.DB_PopupConfig_Reward, &tables.DB_PopupConfig_IAP})
        for (const PopupConfigType type : {PopupConfigType::Shuffle, PopupConfigType::Sort, PopupConfigType::Revival})
            table->dbs[type] = {type, 100, 1};
    return tables;
}

TEST(RemoteConfigApply, KeysTheServiceHasNoValueForKeepTheStoredValues) {
    RemotePrefs prefs = Stored();
    TableSet tables = Tables();
    const Engine::Log::Capture log;
    ApplyRemoteConfig(FixedRemoteValues({}), prefs, tables);
    // The whole record is compared, so a setting wrongly reset to its default is noticed whichever
    // one it is.
    EXPECT_EQ(prefs, Stored()) << "a first offline run must not drop the interstitial gap to 0";
    EXPECT_EQ(tables.DB_PopupConfig_Reward.dbs.at(PopupConfigType::Sort).coin, 100);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 0);
}

TEST(RemoteConfigApply, ValuesTheServiceHoldsReplaceTheStoredOnesAndThePopupRowsOfTheActiveTable) {
    RemotePrefs prefs = Stored();
    TableSet tables = Tables();
    // All values arrive as text and are converted per key. In the popup list, type 1 is Sort, so
    // that row should go from coin 100 and number 1 to 150 and 2.
    ApplyRemoteConfig(FixedRemoteValues({{"level_show_interstitial", "7"},
                                         {"time_delay_show_interstitial", "60"},
                                         {"enable_banner", "false"},
                                         {"ab_test_popup_config", R"({"lstDB_PopupConfig":[{"popupConfigType":1,"coin":150,"number":2}]})"},
                                         {"TierCountry", R"([{"tier1":["us"]},{"tier2":["fr"]}])"}}),
                      prefs, tables);
    EXPECT_EQ(prefs.level_show_interstitial, 7);
    EXPECT_EQ(prefs.time_delay_show_interstitial, 60);
    EXPECT_FALSE(prefs.enable_banner);
    // The country tiers are checked but stored as the JSON text that arrived, not in a parsed
    // form.
    EXPECT_EQ(prefs.jsonConfig, R"([{"tier1":["us"]},{"tier2":["fr"]}])");
    const DB_PopupConfig_Model& sort = tables.DB_PopupConfig_Reward.dbs.at(PopupConfigType::Sort);
    EXPECT_EQ(sort.coin, 150);
    EXPECT_EQ(sort.number, 2);
    EXPECT_EQ(tables.DB_PopupConfig_IAP.dbs.at(PopupConfigType::Sort).coin, 100) << "only the active table changes";
    // The list names Sort alone, and Shuffle keeps its row: remote rows are merged into the table
    // by type and do not replace the table as a whole.
    EXPECT_EQ(tables.DB_PopupConfig_Reward.dbs.at(PopupConfigType::Shuffle).coin, 100);
}

struct RefusedCase {
    const char* key;
    const char* value;
    const char* reason;  // part of the diagnostic
};

TEST(RemoteConfigApply, ARefusedValueKeepsThePreviousOneWithADiagnostic) {
    // The two-row popup case shows that a list applies completely or not at all: its Sort row is
    // valid, yet coin must stay 100 because the Shuffle row holds -5. Type 9 is no popup type,
    // while type 4 is one (Win) but has no row to change. A coin written as the text "150" is
    // refused, not converted. 99999999999 is a whole number but too large for the range.
    const RefusedCase cases[] = {
        {"level_show_interstitial", "-1", "outside 0 to"},
        {"level_show_interstitial", "two", "not a whole number"},
        {"level_show_interstitial", "3.5", "not a whole number"},
        {"level_show_interstitial", "", "not a whole number"},
        {"time_delay_show_interstitial", "99999999999", "outside 0 to"},
        {"time_delay_show_interstitial", "-30", "outside 0 to"},
        {"enable_banner", "yes please", "not true or false"},
        {"ab_test_popup_config", "{not json", "not JSON"},
        {"ab_test_popup_config", R"({"lstDB_PopupConfig":[{"popupConfigType":9,"coin":1,"number":1}]})", "popupConfigType"},
        {"ab_test_popup_config",
         R"({"lstDB_PopupConfig":[{"popupConfigType":1,"coin":150,"number":2},{"popupConfigType":0,"coin":-5,"number":1}]})",
         "\"coin\" is -5"},
        {"ab_test_popup_config", R"({"lstDB_PopupConfig":[{"popupConfigType":1,"coin":"150","number":2}]})", "\"coin\""},
        {"ab_test_popup_config", R"({"lstDB_PopupConfig":[{"popupConfigType":1,"coin":150}]})", "lacks \"number\""},
        {"ab_test_popup_config", R"({"lstDB_PopupConfig":[{"popupConfigType":4,"coin":150,"number":2}]})", "Win has no row"},
        {"TierCountry", "[{\"tier1\": \"de\"}]", "not a list of country codes"},
        {"TierCountry", "{}", "not a JSON list"},
    };
    for (const RefusedCase& c : cases) {
        RemotePrefs prefs = Stored();
        TableSet tables = Tables();
        const Engine::Log::Capture log;
        // A good banner value travels with each bad one to show that a refusal stops only its own
        // key. A map holds one value per key, so in the enable_banner case the test relies on the
        // first pair, "yes please", being the one kept and "0" being dropped.
        ApplyRemoteConfig(FixedRemoteValues({{c.key, c.value}, {"enable_banner", "0"}}), prefs, tables);
        RemotePrefs expected = Stored();
        if (std::string(c.key) != "enable_banner") expected.enable_banner = false;  // the good key still applies
        EXPECT_EQ(prefs, expected) << c.key << " = " << c.value;
        for (const DB_PopupConfig* table : {&tables.DB_PopupConfig_Reward, &tables.DB_PopupConfig_IAP})
            for (const auto& [type, row] : table->dbs) EXPECT_EQ(row.coin, 100) << c.value;
        // Exactly one warning means that "0" was accepted as false without complaint. This has to
        // be an assertion that stops the test, since the messages below read the first log line,
        // which must exist.
        ASSERT_EQ(log.Count(Engine::Log::Level::Warning), 1) << c.value;
        EXPECT_TRUE(log.Contains(std::string("Remote value refused: ") + c.key)) << log.lines[0].text;
        EXPECT_TRUE(log.Contains(c.reason)) << log.lines[0].text;
    }
}

}  // namespace
