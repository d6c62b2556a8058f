// The aggregate's load and save passes.
#include "playerdata/data/GameData.h"

void GameData::LoadData(const PrefsLoadContext& context) {
    ForPassRecords([&](BasePrefs& record) { record.OnLoad(context); });
}

void GameData::OnSave() {
    ForPassRecords([](BasePrefs& record) { record.OnSave(); });
}
