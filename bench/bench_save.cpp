// Cost of saving the player's data: the whole save of a typical aggregate (median and 99th percentile of
// single saves, and the bytes handed to the file system per save), its JSON text alone, and the
// end-of-frame check when nothing changed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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

// Bytes this process has passed to write() so far (the "wchar" line of /proc/self/io).
double BytesWrittenSoFar() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        double value = 0;
        io >> value;
        if (key == "wchar:") return value;
    }
    return 0;
}

double Percentile(std::vector<double>& seconds, double p) {
    const auto at = static_cast<std::ptrdiff_t>(p * static_cast<double>(seconds.size() - 1));
    std::nth_element(seconds.begin(), seconds.begin() + at, seconds.end());
    return seconds[static_cast<size_t>(at)];
}

BENCHMARK_F(SaveFixture, SaveAfterACoinChange)(benchmark::State& state) {
    std::vector<double> seconds;
    seconds.reserve(1 << 16);
    const double bytesBefore = BytesWrittenSoFar();
    for (auto _ : state) {
        store->gameData.GameCurrencyPrefs.coin += 1;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store->SaveIfChanged());
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double saves = static_cast<double>(seconds.size());
    state.counters["bytes_written_per_save"] = (BytesWrittenSoFar() - bytesBefore) / saves;
    state.counters["median_us"] = Percentile(seconds, 0.5) * 1e6;
    state.counters["p99_us"] = Percentile(seconds, 0.99) * 1e6;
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
