// The solver over the shipped levels: states per second on the largest level and the memory each stored
// state takes, and the solve times of every level (median and slowest, with the states explored).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/level/LevelListSo.h"
#include "board/level/SaveLoadUtility.h"
#include "board/solver/Solver.h"
#include "platform/core/Log.h"

namespace {

// Yields an empty list when the shipped list does not load, and drops an entry that fails to
// decode, so the result can be shorter than the list. Console logging goes off first, before
// anything is loaded or solved.
std::vector<Level> ShippedLevels() {
    Engine::Log::SetConsoleEnabled(false);
    std::vector<Level> levels;
    auto list = LevelListSo::Load(LevelListSo::ShippedPath());
    if (!list) return levels;
    for (const LevelWapper& wrapper : list->WapperList)
        if (auto level = SaveLoadUtility::DecodeLevel(wrapper.level, list->useQT)) levels.push_back(std::move(*level));
    return levels;
}

// Sums the sizes of `t` rather than counting entries: entries holding 1, 1 and 3 give 5 buses.
size_t Buses(const Level& level) {
    size_t buses = 0;
    for (const CarSaveData& entry : level.VD) buses += entry.t.size();
    return buses;
}

void BM_SolveLargestLevel(benchmark::State& state) {
    const std::vector<Level> levels = ShippedLevels();
    // Must come before the maximum is taken: on an empty vector max_element returns end(), which
    // may not be dereferenced.
    if (levels.empty()) return state.SkipWithError("the shipped list does not load");
    const Level& largest = *std::max_element(levels.begin(), levels.end(),
                                             [](const Level& a, const Level& b) { return Buses(a) < Buses(b); });
    Solver::Result result;
    // Adds up over all iterations for the rate, while `result` keeps just the last solve for the
    // per-solve counters.
    size_t states = 0;
    for (auto _ : state) {
        result = Solver::Solve(largest);
        states += result.states;
        benchmark::DoNotOptimize(result.solvable);
    }
    // kIsRate divides the total by the measured time: 3 solves of 2,000 states in 1.5 s give 4,000
    // per second.
    state.counters["states_per_s"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    state.counters["states"] = static_cast<double>(result.states);
    state.counters["bytes_per_state"] = result.bytesPerState;
    state.counters["buses"] = static_cast<double>(Buses(largest));
}
BENCHMARK(BM_SolveLargestLevel)->Unit(benchmark::kMillisecond);

void BM_SolveEveryShippedLevel(benchmark::State& state) {
    const std::vector<Level> levels = ShippedLevels();
    if (levels.empty()) return state.SkipWithError("the shipped list does not load");
    std::vector<double> seconds;
    size_t states = 0, mostStates = 0;
    for (auto _ : state) {
        // Each pass starts afresh, so the counters describe the last pass and do not grow with the
        // iteration count.
        seconds.clear();
        states = mostStates = 0;
        for (const Level& level : levels) {
            // The benchmark loop times a whole pass, so each level needs its own clock reading.
            const auto start = std::chrono::steady_clock::now();
            const Solver::Result result = Solver::Solve(level);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            states += result.states;
            mostStates = std::max(mostStates, result.states);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["levels"] = static_cast<double>(levels.size());
    // Relies on the sort above; with an even count this is the upper middle value, such as the
    // third of four.
    state.counters["median_ms"] = 1000.0 * seconds[seconds.size() / 2];
    state.counters["slowest_ms"] = 1000.0 * seconds.back();
    state.counters["states"] = static_cast<double>(states);
    state.counters["most_states"] = static_cast<double>(mostStates);
}
BENCHMARK(BM_SolveEveryShippedLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
