/*
 * Turns a solver's moves into a script, feeds it to the real board frame by frame and compares the
 * board with the model whenever a tap goes in. The model is replayed first, so each tap has an
 * expected state at hand; `OnTheBoard` condenses the live board into the same form. The board must
 * be booted beforehand, and a second run needs a fresh boot, since both players step the harness's
 * own world.
 */
#include "SolverLine.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/solver/WinningScript.h"
#include "headless/AutoPlayer.h"
#include "headless/ScriptReader.h"
#include "headless/ScriptRun.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/queue/StickmanQueue.h"

namespace {

// A tap waits for the passengers of the one before to walk and the garages to let their buses out.
constexpr int FramesPerTap = 60 * 30;

Solver::Settled OnTheBoard(const Gameplay& gameplay, int passengers) {
    Solver::Settled settled;
    const StickmanQueue& line = *gameplay.StickmanQueue();
    // Whoever has left the line counts as seated: with 18 passengers, 4 in `stickmans` and 8 in
    // `colorItems`, 6 are seated.
    settled.seated = passengers - static_cast<int>(line.stickmans.size() + line.colorItems.size());
    settled.onLot = static_cast<int>(gameplay.lstCar.size());
    for (const Car* car : gameplay.ExitArea()->placedCars) settled.bays.push_back({car->colorIndex, car->MaxSeat - car->placedPersonIndex});
    // Bays compare by colour, not by position; the stable sort keeps buses of one colour in their
    // `placedCars` order.
    std::stable_sort(settled.bays.begin(), settled.bays.end(), [](const auto& a, const auto& b) { return a.color < b.color; });
    return settled;
}

}  // namespace

std::optional<std::string> SolverLine::PlayLine(const Level& level, const std::vector<Solver::BusRef>& moves) {
    const std::vector<Solver::Settled> model = Solver::Replay(level, moves);
    // The states include the start, so three moves need four; a single state means the first tap
    // was refused.
    if (model.size() != moves.size() + 1) return fmt::format("the model itself refuses tap {}", model.size());
    std::istringstream text(Solver::WinningScript(moves));
    const auto actions = ReadScript(text, "line");
    if (!actions) return actions.error;
    ScriptRun run(*actions, "line", nullptr);
    const int passengers = static_cast<int>(level.pc.size());
    // The extra share leaves time after the last tap: three moves get 4 × 1800 = 7200 frames.
    const int maxFrames = FramesPerTap * static_cast<int>(moves.size() + 1);
    for (int frame = 0; frame < maxFrames && Board().result == BoardResult::Playing; ++frame) {
        const size_t before = run.ActionsDone();
        if (const auto stop = run.BeforeFrame(world, frame)) return *stop;
        // Actions alternate: a wait, then its tap. A tap performed now found the board settled.
        for (size_t action = before; action < run.ActionsDone(); ++action) {
            if ((*actions)[action].kind != ScriptAction::Kind::TapBus) continue;
            // Action 3 is the second tap (3 / 2 = 1) and is held to `model[1]`, the state after
            // one move.
            const size_t tap = action / 2;
            const Solver::Settled game = OnTheBoard(Board(), passengers);
            if (!(game == model[tap]))
                return fmt::format("frame {}, before tap {} (bus {}): the game has {}, the model {}", frame, tap,
                                   moves[tap].ScriptName(), game.Describe(), model[tap].Describe());
        }
        // Stepping comes after the comparison, which must see the board before this frame moves it
        // on.
        Step();
    }
    if (Board().result == BoardResult::Won) return std::nullopt;
    return fmt::format("after {} of {} taps the game is {} at frame {}; it has {}, the model after the last tap {}",
                       run.ActionsDone() / 2, moves.size(), Board().result == BoardResult::Lost ? "lost" : "still playing",
                       maxFrames, OnTheBoard(Board(), passengers).Describe(), model.back().Describe());
}

// Gives up after 18,000 frames, and then returns `Playing`.
BoardResult SolverLine::PlayAutomatically() {
    AutoPlayer player;
    for (int frame = 0; frame < 60 * 300 && Board().result == BoardResult::Playing; ++frame) {
        player.Frame(world);
        Step();
    }
    return Board().result;
}
