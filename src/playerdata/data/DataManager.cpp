// The player-data component and its save moments.
#include "playerdata/data/DataManager.h"

#include "platform/storage/DataDirectory.h"

namespace {
PlayerDataOptions& NextOptions() {
    static PlayerDataOptions options{Engine::DefaultDataDirectory()};
    return options;
}
}  // namespace

void DataManager::Configure(const PlayerDataOptions& options) { NextOptions() = options; }

void DataManager::Awake() {
    SingletonDontDestroy<DataManager>::Awake();
    if (!IsInstance()) return;
    store = std::make_unique<PlayerDataStore>(NextOptions());
    LoadData();
}

void DataManager::OnEnable() {
    // Disabling keeps a coroutine in place, so a second enable must not start another.
    if (store && !frameSaves.IsRunning()) frameSaves = StartCoroutine(SaveAtFrameEnds());
}

void DataManager::OnDestroy() {
    if (store) store->SaveIfChanged();
}

Engine::Task DataManager::SaveAtFrameEnds() {
    for (;;) {
        co_await Engine::EndOfFrame();
        store->SaveIfChanged();
    }
}

void DataManager::LoadData() { store->LoadData(); }

bool DataManager::OnSaveData() { return store->OnSaveData(); }

void DataManager::OnApplicationPause(bool) { OnSaveData(); }

void DataManager::OnApplicationQuit() { OnSaveData(); }
