/*
 * Fills the tables from their JSON assets and reports what is absent. Construction stamps each
 * table with its sheet name, Load replaces the tables whose files could be read, and MissingRows
 * then checks the keys. Both reports gather text lines and carry on, so one bad table does not
 * hide the next.
 */
#include "tables/TableSet.h"

#include "tables/TableAssets.h"

TableSet::TableSet() {
    ForEach(*this, [](const char* name, auto& table) { table.sheetName = name; });
}

std::vector<std::string> TableSet::Load(const std::filesystem::path& folder) {
    std::vector<std::string> errors;
    ForEach(*this, [&](const char* name, auto& table) {
        using Table = std::remove_cvref_t<decltype(table)>;
        Engine::Outcome<Table> loaded = TableAsset::LoadTable<Table>(folder / (std::string(name) + ".json"));
        // The whole table is replaced, not only its rows. After a failure the table keeps what it
        // held before the call.
        if (loaded) table = std::move(*loaded);
        else errors.push_back(std::move(loaded.error));
    });
    return errors;
}

namespace {

template <class Table, class Key>
void Require(std::vector<std::string>& missing, const char* name, const Table& table, Key key) {
    if (!table.Find(key)) missing.push_back(std::string(name) + ": no row " + TableAsset::detail::WriteField(key));
}

}  // namespace

std::vector<std::string> TableSet::MissingRows() const {
    std::vector<std::string> missing;
    ForEach(*this, [&](const char* name, const auto& table) {
        // A table that fails this check gets one "no rows" line, yet the fixed-key checks below
        // still run on it and add a line for each absent key.
        if (table.CheckDatabase()) Require(missing, name, table, table.keyDefault);
        else missing.push_back(std::string(name) + ": no rows");
    });
    for (int id = 0; id < 6; ++id) Require(missing, "DB_Shop", DB_Shop, id);
    for (int id = 0; id <= ::DB_Pack::BonusPig; ++id) Require(missing, "DB_Pack", DB_Pack, id);
    // The enum's values run from 0 without gaps, so an index into its names is also a key: 3 is
    // Revival.
    for (std::size_t type = 0; type < EnumNames<PopupConfigType>::names.size(); ++type) {
        Require(missing, "DB_PopupConfig_Reward", DB_PopupConfig_Reward, static_cast<PopupConfigType>(type));
        Require(missing, "DB_PopupConfig_IAP", DB_PopupConfig_IAP, static_cast<PopupConfigType>(type));
    }
    for (std::size_t tier = 0; tier < EnumNames<TierType>::names.size(); ++tier) {
        Require(missing, "DB_AdsConfig_UserFree", DB_AdsConfig_UserFree, static_cast<int>(tier));
        Require(missing, "DB_AdsConfig_UserIAP", DB_AdsConfig_UserIAP, static_cast<int>(tier));
    }
    // Pass level L (1..N) unlocks step L-1 of both tracks.
    for (int level = 1; level <= DB_BusPassLevel.Count(); ++level) {
        // If Count() answers 3, levels 1 to 3 and steps 0 to 2 are required.
        Require(missing, "DB_BusPassLevel", DB_BusPassLevel, level);
        Require(missing, "DB_BusPass_Free", DB_BusPass_Free, level - 1);
        Require(missing, "DB_BusPass_IAP", DB_BusPass_IAP, level - 1);
    }
    return missing;
}
