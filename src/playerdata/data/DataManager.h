// The scene-surviving owner of the player's data: a thin component over PlayerDataStore that loads at
// creation, saves at the end of every frame in which a record changed, on pause, resume and quit.
#pragma once

#include <memory>

#include "framework/singleton/SingletonDontDestroy.h"
#include "platform/coroutine/Task.h"
#include "playerdata/data/PlayerDataStore.h"

namespace Engine {
class World;
}

class DataManager : public Corvan::Framework::SingletonDontDestroy<DataManager> {
public:
    // Where and how the DataManager of `world` opens its stores (data directory, clock, test-time mode,
    // season-pass track sizes). Set it before the world's first Instance(); without it the XDG data
    // directory and the machine's clocks are used. The options are the world's: they go with it.
    static void Configure(Engine::World& world, const PlayerDataOptions& options);

    // Loads both stores and runs the load steps; done once at creation.
    void LoadData();
    // Saves now, whatever changed. False when a store failed (logged); memory stays the authority.
    bool OnSaveData();
    // Trusted now, or the device clock's while test time is on.
    Engine::DateTime GetTimeNow() const { return store->GetTimeNow(); }
    void SetTestTime(bool isTestTime) { store->isTestTime = isTestTime; }
    // Moves the game's clock ahead, for tests and tools (the --clock-offset flag, a script's clock line).
    void MoveClock(std::int64_t seconds) { store->MoveClock(seconds); }

    // The application shell reports these; each saves.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    ::DayPrefs& DayPrefs() { return store->gameData.DayPrefs; }
    ::GameCurrencyPrefs& GameCurrencyPrefs() { return store->gameData.GameCurrencyPrefs; }
    ::GameSettingPrefs& GameSettingPrefs() { return store->gameData.GameSettingPrefs; }
    ::GamePackagePrefs& GamePackagePrefs() { return store->gameData.GamePackagePrefs; }
    ::UserInfoPrefs& UserInfoPrefs() { return store->gameData.UserInfoPrefs; }
    ::RemotePrefs& RemotePrefs() { return store->gameData.RemotePrefs; }
    ::GameInfoPrefs& GameInfoPrefs() { return store->gameData.GameInfoPrefs; }
    ::BusPassPrefs& BusPassPrefs() { return store->gameData.BusPassPrefs; }
    ::GameData& GameData() { return store->gameData; }
    // The key-value store, for the few keys kept outside the aggregate ("DayLogin", "First_Open", ...).
    Engine::PrefStore& Prefs() { return store->Prefs(); }
    PlayerDataStore& Store() { return *store; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Task SaveAtFrameEnds();

    std::unique_ptr<PlayerDataStore> store;
    Engine::CoroutineHandle frameSaves;
};
