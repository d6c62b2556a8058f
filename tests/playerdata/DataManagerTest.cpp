// DataManager in a running world: loads at creation, saves at the end of a frame that changed a record,
// and on pause, resume and quit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/StorageTestFolder.h"
#include "playerdata/data/DataManager.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class DataManagerTest : public ::testing::Test {
protected:
    DataManagerTest() {
        machine.wallMicros = 1'774'951'200'000'000;
        machine.bootMicros = 1'000'000;
        DataManager::Configure(PlayerDataOptions{folder.path, &machine, false, 2, 2});
    }
    // Back to the unconfigured choice, so no later instance reads this fixture's dead time source.
    ~DataManagerTest() override { DataManager::Configure(PlayerDataOptions{Engine::DefaultDataDirectory()}); }

    int StoredCoins() {
        const std::string text = Engine::PrefStore(folder / "prefs.db").GetString("dataKey");
        return text.empty() ? -1 : nlohmann::json::parse(text)["GameCurrencyPrefs"]["coin"].get<int>();
    }

    StorageTestFolder folder;
    Engine::ManualTimeSource machine;
};

TEST_F(DataManagerTest, AChangedRecordIsStoredAtTheEndOfItsFrame) {
    Engine::World world;
    DataManager* data = DataManager::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->BusPassPrefs().lstBusPassDataPrefs_Free.size(), 2u);  // loaded at creation
    int saves = 0;
    data->Store().OnSave = [&] { ++saves; };
    world.Step(Frame);
    EXPECT_EQ(saves, 1);  // first run: the defaults are stored

    data->GameCurrencyPrefs().AddCoin(40);
    EXPECT_EQ(StoredCoins(), 0);
    world.Step(Frame);
    EXPECT_EQ(StoredCoins(), 40);
    world.Step(Frame);
    world.Step(Frame);
    EXPECT_EQ(saves, 2);
}

TEST_F(DataManagerTest, PauseResumeAndQuitEachSave) {
    Engine::World world;
    DataManager* data = DataManager::Instance();
    int saves = 0;
    data->Store().OnSave = [&] { ++saves; };
    data->OnApplicationPause(true);
    data->OnApplicationPause(false);
    data->GameCurrencyPrefs().coin = 9;
    data->OnApplicationQuit();
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(StoredCoins(), 9);
}

TEST_F(DataManagerTest, TheNextRunFindsTheRecords) {
    {
        Engine::World world;
        DataManager::Instance()->GameInfoPrefs().level = 6;
        world.Step(Frame);
    }
    Engine::World world;
    EXPECT_EQ(DataManager::Instance()->GameInfoPrefs().LevelReal(), 7);
}

}  // namespace
