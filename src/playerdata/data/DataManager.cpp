// The player-data component and its save moments.
#include "playerdata/data/DataManager.h"

#include "platform/core/World.h"
#include "platform/storage/DataDirectory.h"

void DataManager::Configure(Engine::World& world, const PlayerDataOptions& options) {
    // Awake looks this service up once, when it builds the store, so a later call does not
    // reconfigure a store already open.
    world.services.Emplace<PlayerDataOptions>(options);
}

void DataManager::Awake() {
    SingletonDontDestroy<DataManager>::Awake();
    // A component that is not the instance stops here with `store` still null, which is why
    // OnEnable and OnDestroy test it.
    if (!IsInstance()) return;
    const PlayerDataOptions* options = Engine::World::Current().services.Find<PlayerDataOptions>();
    store = std::make_unique<PlayerDataStore>(options ? *options : PlayerDataOptions{Engine::DefaultDataDirectory()});
    LoadData();
}

void DataManager::OnEnable() {
    // Disabling keeps a coroutine in place, so a second enable must not start another.
    if (store && !frameSaves.IsRunning()) frameSaves = StartCoroutine(SaveAtFrameEnds());
}

void DataManager::OnDestroy() {
    // Unlike pause and quit, this writes only when something is still unsaved.
    if (store) store->SaveIfChanged();
}

Engine::Task DataManager::SaveAtFrameEnds() {
    for (;;) {
        // Waiting comes first, so changes made during the frame that starts the coroutine are
        // covered by its first save.
        co_await Engine::EndOfFrame();
        store->SaveIfChanged();
    }
}

void DataManager::LoadData() { store->LoadData(); }

bool DataManager::OnSaveData() { return store->OnSaveData(); }

void DataManager::OnApplicationPause(bool) { OnSaveData(); }

void DataManager::OnApplicationQuit() { OnSaveData(); }
