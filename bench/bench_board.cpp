// Board benchmarks: logic time and allocations per frame once warm, on the largest shipped level and on a
// generated 60-bus lot, while the built-in player drives buses to bays and passengers board; and headless
// frames per second for a whole autoplayed level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "board/gameplay/Gameplay.h"
#include "board/level/LevelListSo.h"
#include "board/level/SaveLoadUtility.h"
#include "board/pool/PoolManager.h"
#include "board/scene/BoardBoot.h"
#include "board/scene/BoardContext.h"
#include "board/scene/GamePlayScene.h"
#include "headless/AutoPlayer.h"
#include "app/ScratchDataDir.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "screens/hud/HudHooks.h"
#include "screens/shell/ShellScenes.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float Delta = 1.0f / 60.0f;
constexpr int FrameCap = 36000;

// A 12 × 5 grid of four-seaters facing up; the line wants them row by row from the top, so every bus
// becomes free in turn and the whole lot is cleared.
Level StressLevel() {
    Level level;
    level.groups = {"Group Stress"};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 12; ++column) {
            const int color = (column + 3 * row) % 10;
            const glm::vec3 at{-6.05f + 1.1f * static_cast<float>(column), 0.0f, 3.9f - 2.1f * static_cast<float>(row)};
            level.VD.push_back(SaveLoadUtility::GetCarSaveData(0, color, at, glm::quat(1, 0, 0, 0)));
            level.pc.insert(level.pc.end(), 4, color);
        }
    return level;
}

// The shipped level with the most buses (garage buses included).
LevelListSo LargestShippedLevel() {
    auto list = LevelListSo::Load(LevelListSo::ShippedPath());
    LevelListSo largest;
    size_t most = 0;
    for (const LevelWapper& entry : list->WapperList) {
        auto level = SaveLoadUtility::DecodeLevel(entry.level, list->useQT);
        size_t buses = 0;
        for (const CarSaveData& data : level->VD) buses += data.t.size();
        if (buses > most) {
            most = buses;
            largest.WapperList = {{*SaveLoadUtility::EncodeLevel(*level, false)}};
        }
    }
    return largest;
}

LevelListSo OneLevel(const Level& level) {
    LevelListSo list;
    list.WapperList.push_back({*SaveLoadUtility::EncodeLevel(level, false)});
    return list;
}

// The benchmark's player data, not the user's; one folder for the whole run, as a player's stays.
const ScratchDataDir& BenchDataDir() {
    static const ScratchDataDir dir;
    return dir;
}

// A world playing one level with the built-in player; Replay starts it again on the same pools.
class Board {
public:
    // `withHud`: the board opens with its interface canvas and the HUD over it, as the game shows it.
    explicit Board(LevelListSo list, bool withHud = false) {
        BenchDataDir().Use(world);
        Engine::Log::SetConsoleEnabled(false);
        if (withHud) {
            BoardContext::Of(world).buildInterface = [](Engine::Scene& scene) { BuildSceneCanvas(scene); };
            HudHooks::Install();
        }
        auto config = std::make_shared<BoardConfig>();
        config->levelList = std::move(list);
        OpenBoard(world, config, 1);
        world.Step(Delta);
    }
    bool Ended() const {
        const Gameplay* gameplay = Gameplay::Instance();
        return gameplay && gameplay->result != BoardResult::Playing;
    }
    void Frame() {
        player.Frame(world);
        world.Step(Delta);
    }
    // One frame; returns the allocations the board made in it (the player's input injection excluded).
    std::size_t CountedFrame() {
        player.Frame(world);
        const AllocationCounter::Window window;
        world.Step(Delta);
        return window.Calls();
    }
    int PlayToEnd() {
        int frames = 0;
        while (!Ended() && frames < FrameCap) {
            Frame();
            ++frames;
        }
        return frames;
    }
    // The level laid out again on the same board, as the walk-through tool does: warm pools and paths.
    void Replay() {
        PoolManager::Instance()->ResetAllPool();
        Gameplay* gameplay = Gameplay::Instance();
        gameplay->LoadLevel(*gameplay->currentLevel);
    }
    double LogicSeconds() const {
        const auto& s = world.profile.seconds;
        using P = Engine::FrameProfile;
        return s[P::Input] + s[P::Physics] + s[P::Update] + s[P::Coroutines] + s[P::Tweens] + s[P::LateUpdate];
    }

    Engine::World world;
    AutoPlayer player;
};

// Notes that the last passenger sat down: that frame stores the win in the player's record.
struct WinStore {
    bool stored = false;
    void OnCleared() { stored = true; }
};

// Frames of autoplay once warm; the level is laid out again on the same board when it ends.
void PlayFrames(benchmark::State& state, LevelListSo list, bool withHud = false) {
    Board board(std::move(list), withHud);
    board.Frame();
    // Two whole plays: pools and path pools reach the high-water mark of this level.
    for (int play = 0; play < 2; ++play) {
        board.PlayToEnd();
        if (!board.Ended()) state.SkipWithError("the built-in player did not finish the level");
        board.Replay();
    }
    WinStore win;
    NumberDisplayBoard::OnStickmanCleared.AddListener({&win, &WinStore::OnCleared});
    std::size_t playAllocations = 0;  // in frames of play
    std::size_t winAllocations = 0;   // in the frame that stores a win (one record write)
    std::size_t endAllocations = 0;   // in the frames that end a level (its log lines)
    std::size_t frames = 0;
    std::size_t levels = 0;
    double logic = 0;
    for (auto _ : state) {
        if (board.Ended()) {
            state.PauseTiming();
            board.Replay();
            ++levels;
            state.ResumeTiming();
        }
        win.stored = false;
        const std::size_t made = board.CountedFrame();
        (win.stored ? winAllocations : board.Ended() ? endAllocations : playAllocations) += made;
        logic += board.LogicSeconds();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(playAllocations) / static_cast<double>(frames);
    const double levelsPlayed = static_cast<double>(std::max<std::size_t>(levels, 1));
    state.counters["allocs_at_win"] = static_cast<double>(winAllocations) / levelsPlayed;
    state.counters["allocs_at_level_end"] = static_cast<double>(endAllocations) / levelsPlayed;
    state.counters["logic_ms_per_frame"] = logic * 1000.0 / static_cast<double>(frames);
}

void BM_LargestShippedLevelFrame(benchmark::State& state) { PlayFrames(state, LargestShippedLevel()); }
void BM_SixtyBusLotFrame(benchmark::State& state) { PlayFrames(state, OneLevel(StressLevel())); }
// The same board with the HUD open: the interface's hit test and layout run in the input phase.
void BM_LargestShippedLevelFrameWithHud(benchmark::State& state) { PlayFrames(state, LargestShippedLevel(), true); }

// A whole autoplayed level from board start to its end, in frames per second of wall time.
void BM_HeadlessLevelFramesPerSecond(benchmark::State& state) {
    std::size_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        Board board(LargestShippedLevel());
        const auto start = std::chrono::steady_clock::now();
        frames += static_cast<std::size_t>(board.PlayToEnd());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!board.Ended()) state.SkipWithError("the built-in player did not finish the level");
    }
    state.counters["frames_per_second"] = static_cast<double>(frames) / seconds;
    state.counters["frames_per_level"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

}  // namespace


BENCHMARK(BM_LargestShippedLevelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SixtyBusLotFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargestShippedLevelFrameWithHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessLevelFramesPerSecond)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
