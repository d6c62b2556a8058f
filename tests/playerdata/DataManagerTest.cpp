// DataManager in a running world: loads at creation, saves at the end of a frame that changed a record,
// and on pause, resume and quit.
#include <memory>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/storage/StorageTestFolder.h"
#include "playerdata/data/DataManager.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class DataManagerTest : public ::testing::Test {
protected:
    DataManagerTest() {
        machine.wallMicros = 1'774'951'200'000'000;
        machine.bootMicros = 1'000'000;
    }
    // A world whose player data lives in this fixture's folder and runs on its clock.
    std::unique_ptr<Engine::World> OpenWorld() {
        auto world = std::make_unique<Engine::World>();
        DataManager::Configure(*world, PlayerDataOptions{folder.path, &machine, false, 2, 2});
        return world;
    }

    int StoredCoins() {
        const std::string text = Engine::PrefStore(folder / "prefs.db").GetString("dataKey");
        return text.empty() ? -1 : nlohmann::json::parse(text)["GameCurrencyPrefs"]["coin"].get<int>();
    }

    StorageTestFolder folder;
    Engine::ManualTimeSource machine;
};

TEST_F(DataManagerTest, AChangedRecordIsStoredAtTheEndOfItsFrame) {
    auto world = OpenWorld();
    DataManager* data = DataManager::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->BusPassPrefs().lstBusPassDataPrefs_Free.size(), 2u);  // loaded at creation
    int saves = 0;
    data->Store().OnSave = [&] { ++saves; };
    world->Step(Frame);
    EXPECT_EQ(saves, 1);  // first run: the defaults are stored

    data->GameCurrencyPrefs().AddCoin(40);
    EXPECT_EQ(StoredCoins(), 0);
    world->Step(Frame);
    EXPECT_EQ(StoredCoins(), 40);
    world->Step(Frame);
    world->Step(Frame);
    EXPECT_EQ(saves, 2);
}

TEST_F(DataManagerTest, PauseResumeAndQuitEachSave) {
    auto world = OpenWorld();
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
        auto world = OpenWorld();
        DataManager::Instance()->GameInfoPrefs().level = 6;
        world->Step(Frame);
    }
    auto world = OpenWorld();
    EXPECT_EQ(DataManager::Instance()->GameInfoPrefs().LevelReal(), 7);
}

}  // namespace
