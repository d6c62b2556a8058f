// The model played along a given line, for checking the game against it move by move.
#include <algorithm>

#include <fmt/format.h>

#include "board/solver/LotModel.h"
#include "board/solver/Position.h"
#include "board/solver/Solver.h"

namespace Solver {
namespace {

Settled Summary(const LotModel& model, const Rules& rules, const Position& position) {
    Settled settled;
    settled.seated = position.head;
    // Each true from Standing adds one, so garage buses count only while out in front.
    for (int mover = 0; mover < static_cast<int>(model.movers.size()); ++mover) settled.onLot += rules.Standing(position, mover);
    for (const Parked& bus : position.parked) settled.bays.push_back({bus.color, bus.seatsLeft});
    return settled;
}

}  // namespace

std::string Settled::Describe() const {
    std::string text = fmt::format("seated {}, on the lot {}, bays [", seated, onLot);
    for (size_t i = 0; i < bays.size(); ++i) text += fmt::format("{}{}:{}", i ? " " : "", bays[i].color, bays[i].seatsLeft);
    return text + "]";
}

// The trace has one more entry than the taps accepted: three moves with the third refused give the
// start and two taps, and no error is raised.
std::vector<Settled> Replay(const Level& level, const std::vector<BusRef>& moves, const Options& options) {
    const LotModel model = BuildLotModel(level);
    const int bays = BaysInPlay(options);
    const Rules rules(model, bays);
    Position position = PositionCodec(model, bays).Start(), after;
    // Start leaves the garages shut; the first entry must already show the buses they let out
    // before any tap.
    rules.Release(position);
    std::vector<Settled> trace{Summary(model, rules, position)};
    for (const BusRef& bus : moves) {
        const auto mover = std::find_if(model.movers.begin(), model.movers.end(), [&](const Mover& m) { return m.ref == bus; });
        // A bus missing from the model ends the replay just as a blocked one does; the test for it
        // comes first, since its index would lie past the movers.
        if (mover == model.movers.end() || !rules.CanTap(position, static_cast<int>(mover - model.movers.begin()))) break;
        rules.Tap(position, static_cast<int>(mover - model.movers.begin()), after);
        position = after;
        trace.push_back(Summary(model, rules, position));
    }
    return trace;
}

}  // namespace Solver
