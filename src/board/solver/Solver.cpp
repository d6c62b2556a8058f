// A depth-first search over settled positions with every state stored: taps only ever take buses off the
// lot, so the states form a graph without cycles and each one is worked out once.
#include "board/solver/Solver.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "board/solver/LotModel.h"
#include "board/solver/Position.h"
#include "board/solver/StateTable.h"
#include "passengers/PassengerLayout.h"

namespace Solver {

std::string BusRef::ScriptName() const { return released < 0 ? std::to_string(entry) : fmt::format("{}.{}", entry, released); }

int OpenBays() {
    return static_cast<int>(std::count(PassengerLayout::BayKinds.begin(), PassengerLayout::BayKinds.end(), PlaceType::Normal));
}

int EveryBay() { return static_cast<int>(PassengerLayout::BayKinds.size()); }

namespace {

// Stands for no limit on free bays, so at the tap before a win std::min keeps that tap's own
// figure.
constexpr std::int8_t NoTapLeft = std::numeric_limits<std::int8_t>::max();
constexpr std::size_t ProgressEvery = 1 << 16;

class Search {
public:
    // Each tap takes a mover off for good, so depth cannot pass the mover count and these buffers
    // never grow; a resize would break the position reference Explore holds across its recursion.
    Search(const LotModel& model, int bays, const Options& options)
        : model(model),
          options(options),
          codec(model, bays),
          rules(model, bays),
          table(codec.KeySize()),
          positions(model.movers.size() + 2),
          keys(model.movers.size() + 2, std::vector<std::uint8_t>(codec.KeySize())) {}

    // Explores from the settled start, then reads the figures off the table; positions[0] stays
    // the start, as deeper calls write only to higher slots, and BestLine relies on that.
    Result Run() {
        positions[0] = codec.Start();
        rules.Release(positions[0]);
        codec.Encode(positions[0], keys[0]);
        const std::uint32_t root = table.Insert(keys[0]).first;
        Explore(root, 0);

        Result result;
        const StateRecord& record = table.Record(root);
        result.solvable = record.status == StateRecord::Win;
        result.exhausted = exhausted;
        result.firstMoves = firstMoves;
        result.winningFirstMoves = winningFirstMoves;
        result.states = table.Size();
        size_t dead = 0;
        for (std::uint32_t i = 0; i < table.Size(); ++i) dead += table.Record(i).status == StateRecord::Dead;
        result.deadEndShare = static_cast<double>(dead) / static_cast<double>(table.Size());
        if (result.solvable) {
            result.minFreeBays = record.bestFree;
            result.moves = BestLine(root);
        }
        result.bytesPerState = table.BytesPerState();
        return result;
    }

private:
    // Expects positions[depth] to hold the state stored at index, and fills its record once its
    // children have theirs.
    void Explore(std::uint32_t index, size_t depth) {
        const Position& position = positions[depth];
        if (rules.Won(position)) {
            table.Record(index) = {StateRecord::Win, NoTapLeft, 0, -1};
            return;
        }
        StateRecord best{StateRecord::Dead, -1, 0, -1};
        for (int mover = 0; mover < static_cast<int>(model.movers.size()) && !exhausted; ++mover) {
            if (!rules.CanTap(position, mover)) continue;
            // Counted with the bay taken but before boarding can empty one: 3 free bays give 2
            // here, even if the bus fills and leaves at once.
            const auto freeWhileDriving = static_cast<std::int8_t>(rules.FreeBays(position) - 1);
            rules.Tap(position, mover, positions[depth + 1]);
            codec.Encode(positions[depth + 1], keys[depth + 1]);
            const auto [child, fresh] = table.Insert(keys[depth + 1]);
            // A known state needs no second visit: without cycles it cannot be an ancestor, so its
            // record is final.
            if (fresh) {
                if (table.Size() % ProgressEvery == 0 && options.progress) options.progress(table.Size());
                // The state that crosses the limit is stored but stays Open; the flag then ends
                // the loops of all callers.
                if (table.Size() > options.maxStates) {
                    exhausted = true;
                    break;
                }
                Explore(child, depth + 1);
            }
            // Looked up after the recursion, because inserts can move the records and leave an
            // earlier reference dangling.
            const StateRecord& next = table.Record(child);
            if (depth == 0) {
                ++firstMoves;
                winningFirstMoves += next.status == StateRecord::Win;
            }
            if (next.status != StateRecord::Win) continue;
            const std::int8_t lineFree = std::min(freeWhileDriving, next.bestFree);
            const auto lineLength = static_cast<std::uint16_t>(next.bestLength + 1);
            // More free bays beat fewer taps: 2 free in 9 taps wins over 1 free in 5, and equal
            // figures keep the lower mover.
            if (best.status != StateRecord::Win || lineFree > best.bestFree ||
                (lineFree == best.bestFree && lineLength < best.bestLength))
                best = {StateRecord::Win, lineFree, lineLength, static_cast<std::int16_t>(mover)};
        }
        // A state cut short by the limit is neither won nor known to be lost.
        if (exhausted && best.status != StateRecord::Win) best.status = StateRecord::Open;
        table.Record(index) = best;
    }

    // The table keeps moves, not successors, so each tap is replayed and its key looked up; the
    // states are stored already, so Insert adds none.
    std::vector<BusRef> BestLine(std::uint32_t root) {
        std::vector<BusRef> line;
        Position position = positions[0], after;
        std::vector<std::uint8_t> key(codec.KeySize());
        for (std::uint32_t at = root; table.Record(at).bestMove >= 0;) {
            const int mover = table.Record(at).bestMove;
            line.push_back(model.movers[static_cast<size_t>(mover)].ref);
            rules.Tap(position, mover, after);
            position = after;
            codec.Encode(position, key);
            at = table.Insert(key).first;
        }
        return line;
    }

    const LotModel& model;
    const Options& options;
    PositionCodec codec;
    Rules rules;
    StateTable table;
    std::vector<Position> positions;         // per depth of the search
    std::vector<std::vector<std::uint8_t>> keys;
    bool exhausted = false;
    int firstMoves = 0;
    int winningFirstMoves = 0;
};

// 0..100: half from the share of dead ends, three tenths from how few bays the best line leaves free,
// a fifth from how few first taps lead anywhere.
double Difficulty(const Result& result, int bays) {
    // With 5 bays, 1 free at worst, 40% dead ends and 3 of 4 first taps winning: 100 * (0.2 +
    // 0.225 + 0.05) = 47.5.
    if (!result.solvable) return 0;
    // The cap also covers a line with no passengers, where minFreeBays is NoTapLeft.
    const double tightness = bays > 1 ? 1.0 - std::min(1.0, result.minFreeBays / static_cast<double>(bays - 1)) : 1.0;
    const double narrowness =
        result.firstMoves > 0 ? 1.0 - result.winningFirstMoves / static_cast<double>(result.firstMoves) : 0.0;
    return 100.0 * (0.5 * result.deadEndShare + 0.3 * tightness + 0.2 * narrowness);
}

}  // namespace

// A negative sum becomes no bays, and then no tap is possible.
int BaysInPlay(const Options& options) {
    return std::max(0, options.bays + (options.useLockedBays ? EveryBay() - OpenBays() : 0));
}

Result Solve(const Level& level, const Options& options) {
    const int bays = BaysInPlay(options);
    const LotModel model = BuildLotModel(level);
    // Search keeps references to the model and options, so both must outlive it.
    Search search(model, bays, options);
    Result result = search.Run();
    result.difficulty = Difficulty(result, bays);
    return result;
}

}  // namespace Solver
