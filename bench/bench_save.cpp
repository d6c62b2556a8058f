// Cost of saving the player's data: the whole save of a typical aggregate, its JSON text alone, and the
// end-of-frame check when nothing changed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "platform/core/Log.h"
#include "playerdata/data/GameDataJson.h"
#include "playerdata/data/PlayerDataStore.h"

namespace {

// A player a few weeks in: some coins and boosters, packs bought, a season pass half done.
void MakeTypical(GameData& data) {
    data.DayPrefs.day = 12;
    data.GameCurrencyPrefs.coin = 4'350;
    data.GameCurrencyPrefs.sort = 3;
    data.GameCurrencyPrefs.shuffle = 2;
    data.GameCurrencyPrefs.vip = 1;
    data.GamePackagePrefs.noAdsPackUnlocked = true;
    data.UserInfoPrefs.countFail = 37;
    data.RemotePrefs.jsonConfig = R"([{"tier":"Tier_0","country":["US","CA","GB","AU"]},{"tier":"Tier_1","country":["DE","FR","JP"]}])";
    data.GameInfoPrefs.level = 84;
    data.BusPassPrefs.activeMode = true;
    data.BusPassPrefs.level = 14;
    data.BusPassPrefs.EnsureLines(30, 30);
    for (int i = 0; i < 14; ++i) data.BusPassPrefs.lstBusPassDataPrefs_Free[i].itemState = ItemState::CLAIMED;
}

class SaveFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        Engine::Log::SetConsoleEnabled(false);
        folder = std::filesystem::temp_directory_path() / ("busyard-bench-" + std::to_string(std::random_device{}()));
        store = std::make_unique<PlayerDataStore>(PlayerDataOptions{folder});
        store->LoadData();
        MakeTypical(store->gameData);
        store->OnSaveData();
    }
    void TearDown(benchmark::State&) override {
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<PlayerDataStore> store;
};

BENCHMARK_F(SaveFixture, SaveAfterACoinChange)(benchmark::State& state) {
    for (auto _ : state) {
        store->gameData.GameCurrencyPrefs.coin += 1;
        benchmark::DoNotOptimize(store->SaveIfChanged());
    }
}

BENCHMARK_F(SaveFixture, FrameEndWithNothingChanged)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(store->SaveIfChanged());
}

void WriteJson(benchmark::State& state) {
    GameData data;
    MakeTypical(data);
    for (auto _ : state) benchmark::DoNotOptimize(WriteGameDataJson(data));
}
BENCHMARK(WriteJson);

void ReadJson(benchmark::State& state) {
    GameData data;
    MakeTypical(data);
    const std::string text = WriteGameDataJson(data);
    state.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : state) benchmark::DoNotOptimize(ReadGameDataJson(text));
}
BENCHMARK(ReadJson);

}  // namespace

BENCHMARK_MAIN();
