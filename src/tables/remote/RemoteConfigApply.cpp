/*
 * Copies remote values into the player's settings and the active popup table. Each key goes
 * through Apply, which fetches its text, has a RemoteValueReader function check it and writes the
 * target only on success. Keys stand alone: one that is missing or refused does not stop those
 * after it.
 */
#include "tables/remote/RemoteConfigApply.h"

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/RemoteConfigService.h"
#include "playerdata/records/RemotePrefs.h"
#include "tables/TableSet.h"
#include "tables/remote/RemoteValueReader.h"

namespace {

// Sets `target` from the service's value of `key` when it has one that `read` accepts.
template <class T, class Read>
void Apply(const Engine::RemoteConfigService& service, const char* key, Read&& read, T& target) {
    const std::optional<std::string> text = service.GetValue(key);
    if (!text) return;
    // The reader builds a separate value, so a refused text leaves `target` wholly untouched.
    const Engine::Outcome<T> value = read(*text);
    if (!value) {
        Engine::Log::Warning("Remote value refused: {}: {}", key, value.error);
        return;
    }
    target = *value;
}

void ApplyPopupConfig(const Engine::RemoteConfigService& service, const RemotePrefs& prefs, TableSet& tables) {
    std::vector<DB_PopupConfig_Model> rows;
    // `rows` stays empty when the key is missing or refused, and the loop below then changes
    // nothing. One bad item refuses the whole list, so no row is written from a partly valid one.
    Apply(service, "ab_test_popup_config", RemoteValueReader::ReadPopupConfig, rows);
    // Only the table chosen by the stored enable_booster_iap setting is changed; the other keeps
    // its rows.
    DB_PopupConfig& active = prefs.enable_booster_iap ? tables.DB_PopupConfig_IAP : tables.DB_PopupConfig_Reward;
    for (const DB_PopupConfig_Model& row : rows) {
        // A popup the table has no row for is left alone rather than written over the fallback row,
        // which other popups read.
        DB_PopupConfig_Model* target = active.Find(row.popupConfigType);
        if (!target) {
            Engine::Log::Warning("Remote value refused: ab_test_popup_config: {} has no row in {}",
                                 EnumName(row.popupConfigType), active.sheetName);
            continue;
        }
        // The type is the key the row was found by, so only the two values are written. If a type
        // comes twice, the later item wins.
        target->coin = row.coin;
        target->number = row.number;
    }
}

}  // namespace

void ApplyRemoteConfig(const Engine::RemoteConfigService& service, RemotePrefs& prefs, TableSet& tables) {
    using namespace RemoteValueReader;
    // The lambda supplies the inclusive bounds, since Apply passes a reader nothing but the text.
    Apply(service, "level_show_interstitial", [](std::string_view t) { return ReadInteger(t, 0, MaxLevel); },
          prefs.level_show_interstitial);
    Apply(service, "time_delay_show_interstitial", [](std::string_view t) { return ReadInteger(t, 0, MaxSeconds); },
          prefs.time_delay_show_interstitial);
    Apply(service, "enable_banner", ReadBoolean, prefs.enable_banner);
    ApplyPopupConfig(service, prefs, tables);
    Apply(service, "TierCountry", ReadTierCountry, prefs.jsonConfig);
}
