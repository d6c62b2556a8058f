// Fuzzes the remote-configuration values reader and the checks each key passes: any text gives values
// or a reason, never a crash; values written back read the same; whatever is applied is within the
// game's ranges, and a popup row changes only through an accepted value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/RemoteConfigService.h"
#include "platform/services/RemoteConfigValues.h"
#include "playerdata/records/RemotePrefs.h"
#include "tables/TableSet.h"
#include "tables/remote/RemoteConfigApply.h"
#include "tables/remote/RemoteValueReader.h"

namespace {

class Values final : public Engine::RemoteConfigService {
public:
    explicit Values(const Engine::RemoteValues& values) : values(values) {}
    void Fetch(double, std::function<void(bool)>) override {}
    void Activate() override {}
    std::optional<std::string> GetValue(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    Engine::RemoteValues ActiveValues() const override { return values; }

private:
    const Engine::RemoteValues& values;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = Engine::ReadRemoteValues(text);
    if (!values) {
        if (values.error.empty()) std::abort();
        return 0;
    }
    const auto again = Engine::ReadRemoteValues(Engine::WriteRemoteValues(*values));
    if (!again || *again != *values) std::abort();

    RemotePrefs prefs;
    TableSet tables;
    tables.DB_PopupConfig_Reward.dbs[PopupConfigType::Sort] = {PopupConfigType::Sort, 100, 1};
    ApplyRemoteConfig(Values(*values), prefs, tables);
    using namespace RemoteValueReader;
    if (prefs.level_show_interstitial < 0 || prefs.level_show_interstitial > MaxLevel) std::abort();
    if (prefs.time_delay_show_interstitial < 0 || prefs.time_delay_show_interstitial > MaxSeconds) std::abort();
    for (const auto& [type, row] : tables.DB_PopupConfig_Reward.dbs)
        if (row.coin < 0 || row.coin > MaxCoins || row.number < -1 || row.number > MaxVideos || row.popupConfigType != type)
            std::abort();
    if (tables.DB_PopupConfig_Reward.dbs.size() != 1) std::abort();
    return 0;
}
