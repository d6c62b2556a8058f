/*
 * Searches for a solvable level that fits a request by making candidates and solving each one.
 * Generate first has the request checked by Refusal, then calls Draft with rising candidate
 * numbers; Draft lays out, colours and orders the buses, builds the passenger line and bakes the
 * result through the layout text. The solver's score decides which candidate is kept. The helpers
 * rely on the limits that Refusal checks, so a request has to pass it before it reaches them.
 */
#include "board/generator/Generator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "board/generator/ClearingOrder.h"
#include "board/generator/LayoutText.h"
#include "board/generator/LotGrid.h"
#include "board/generator/PassengerLine.h"
#include "board/generator/Placement.h"
#include "board/level/BusType.h"
#include "board/level/LevelController.h"
#include "platform/text/Json.h"

namespace Generator {
namespace {

constexpr int LotCells = LotGrid::Columns * LotGrid::Rows;
// The garage and the lane in front of it, across the garage's width: a 2 x 2 garage with its 3 x 2
// lane takes 10 cells.
constexpr int CellsPerGarage = LotGrid::GarageCells * (LotGrid::GarageCells + LotGrid::GarageLaneCells);
// Candidates made before giving up; most fail only when the lot is nearly full.
constexpr int MaxTries = 400;
// Near enough to the asked difficulty to stop looking.
constexpr double CloseEnough = 0.01;

// About a quarter of the buses wait in garages, at least one and at most five in each.
std::vector<int> GarageLoads(const Request& request) {
    // Returning here also avoids the division by zero below.
    if (request.garages == 0) return {};
    // With 20 buses and 3 garages, 20 / 4 = 5 lies within 3 to 15, and the loads become 2, 2, 1.
    // The upper bound of buses - 1 keeps one bus on the lot; it is not below the lower bound only
    // because there are fewer garages than buses, as clamp requires.
    const int inGarages = std::clamp(request.buses / 4, request.garages, std::min(request.garages * 5, request.buses - 1));
    std::vector<int> loads(static_cast<size_t>(request.garages), inGarages / request.garages);
    for (int g = 0; g < inGarages % request.garages; ++g) ++loads[static_cast<size_t>(g)];
    return loads;
}

int LotBuses(const Request& request) {
    const std::vector<int> loads = GarageLoads(request);
    return request.buses - std::accumulate(loads.begin(), loads.end(), 0);
}

int CandidatesFor(const Request& request) {
    // Counts solvable candidates, not tries, and matters only when a difficulty is asked for; 0
    // means the default.
    if (request.candidates > 0) return request.candidates;
    return request.buses >= 48 ? 4 : 12;
}

// Candidates take turns through the ways of building the line, from one bus at a time to bays kept
// full and colours mixed.
PassengerLine::Style StyleOf(int candidate) {
    constexpr double tapAhead[] = {0.0, 0.25, 0.5, 0.75, 0.95};
    PassengerLine::Style style;
    // The pattern repeats every ten candidates: the first five keep colours unmixed, the next five
    // mix them. Candidate 7 gets 0.5 from 7 % 5 = 2, and mixed colours because 7 / 5 = 1 is odd.
    style.tapAhead = tapAhead[candidate % 5];
    style.mixColours = (candidate / 5) % 2 == 1;
    return style;
}

// K distinct colours of the eleven, each on at least one bus.
void Colour(GeneratedLevel& level, int colours, SeededRandom& random) {
    std::vector<int> palette(MaxColours);
    std::iota(palette.begin(), palette.end(), 0);
    random.Shuffle(palette);
    std::vector<int*> slots;
    for (GridBus& bus : level.buses) slots.push_back(&bus.colour);
    for (GridGarage& garage : level.garages) {
        // Resized before the addresses are taken, since a later resize could move the colours and
        // leave the pointers dangling.
        garage.colours.resize(garage.types.size());
        for (int& colour : garage.colours) slots.push_back(&colour);
    }
    random.Shuffle(slots);
    // The shuffled slots first receive each chosen colour once, then random ones of the same
    // choice. With 5 buses and 3 colours, slots 0 to 2 get one each and 3 and 4 draw among them.
    // This needs at least as many buses as colours.
    for (size_t i = 0; i < slots.size(); ++i)
        *slots[i] = palette[i < static_cast<size_t>(colours) ? i : static_cast<size_t>(random.Below(colours))];
}

std::vector<int> DistinctTypes(std::vector<int> types) {
    // Sorted first because unique only drops neighbours. Without duplicates each size is equally
    // likely: {0, 0, 2} draws from 0 and 2 alone.
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    return types;
}

std::optional<GeneratedLevel> Candidate(const Request& request, const std::vector<int>& types, int candidate) {
    // The random numbers depend only on the seed and the candidate number, so a candidate can be
    // made again by itself. The + 1 keeps candidate 0 from using the bare seed.
    SeededRandom random(SeededRandom(request.seed ^ (0xD1B54A32D192ED03ull * static_cast<std::uint64_t>(candidate + 1))).Next());
    const Placement::Shape shape{LotBuses(request), GarageLoads(request), types};
    std::optional<GeneratedLevel> level = Placement::LayOut(shape, random);
    if (!level) return std::nullopt;
    // The sizes have to be drawn before the clearing order is sought, because the space a released
    // bus takes depends on its type.
    for (GridGarage& garage : level->garages)
        for (int& type : garage.types) type = types[static_cast<size_t>(random.Below(static_cast<int>(types.size())))];
    Colour(*level, request.colours, random);
    // May turn buses round in the level, so the line and the bake must use the level as it is
    // after this call.
    const std::optional<std::vector<Departure>> order = ClearingOrder::Find(*level, random);
    if (!order) return std::nullopt;
    level->line = PassengerLine::Build(*level, *order, StyleOf(candidate), random);
    return level;
}

// The layout text and its bake, exactly as the packer will read the file.
std::optional<Generated> Bake(const GeneratedLevel& level, const std::string& name) {
    Generated generated;
    generated.layout = LayoutText::Write(level, name);
    const Engine::Outcome<Engine::Json::Value> json = Engine::Json::Parse(generated.layout);
    // A failure at any step drops the candidate without its reason; Generate counts it as one more
    // try.
    if (!json) return std::nullopt;
    const Engine::Outcome<LevelController> layout = LevelController::FromJson(*json);
    if (!layout) return std::nullopt;
    Engine::Outcome<Level> baked = layout->BakeLevel();
    if (!baked) return std::nullopt;
    generated.level = std::move(*baked);
    return generated;
}

}  // namespace

// An empty string means the request is accepted. The order matters: the fit check calls LotBuses
// and takes the smallest type, which need the garage limits and a non-empty type list tested
// before.
std::string Refusal(const Request& request) {
    const auto count = [](int n, const char* what) { return std::to_string(n) + " " + what; };
    if (request.buses < 1 || request.buses > MaxBuses)
        return count(request.buses, "buses") + ": a level has 1 to " + std::to_string(MaxBuses) + " buses";
    if (request.colours < 1 || request.colours > MaxColours)
        return count(request.colours, "colours") + ": a level has 1 to " + std::to_string(MaxColours) + " colours";
    if (request.colours > request.buses)
        return count(request.colours, "colours") + " need at least as many buses (asked for " + std::to_string(request.buses) + ")";
    if (request.garages < 0 || request.garages > MaxGarages)
        return count(request.garages, "garages") + ": a level has 0 to " + std::to_string(MaxGarages) + " garages";
    if (request.garages >= request.buses)
        return count(request.garages, "garages") + " need at least " + std::to_string(request.garages + 1) +
               " buses: one in each garage and one on the lot";
    if (request.types.empty() || !std::all_of(request.types.begin(), request.types.end(), IsBusType))
        return "bus sizes must be among 0, 1 and 2 (4, 6 and 10 seats)";
    const int smallest = *std::min_element(request.types.begin(), request.types.end());
    // A lower bound that takes each lot bus at the smallest size; a request that passes can still
    // fail to find a layout.
    if (LotBuses(request) * LotGrid::CellsLong(smallest) + request.garages * CellsPerGarage > LotCells)
        return count(request.buses, "buses") + " of those sizes and " + count(request.garages, "garages") + " do not fit the lot";
    if (request.difficulty && (!std::isfinite(*request.difficulty) || *request.difficulty < 0))
        return "the difficulty must be a number of 0 or more";
    if (request.candidates < 0) return "the candidates to weigh cannot be fewer than none";
    if (request.maxStates < 1) return "the search needs room for at least one state";
    return {};
}

// Does not check the request and leaves the solution for the caller to fill.
std::optional<Generated> Draft(const Request& request, int candidate) {
    const std::optional<GeneratedLevel> level = Candidate(request, DistinctTypes(request.types), candidate);
    return level ? Bake(*level, request.name) : std::nullopt;
}

Engine::Outcome<Generated> Generate(const Request& request, const Progress& progress) {
    if (std::string why = Refusal(request); !why.empty()) return Engine::Outcome<Generated>::Fail(std::move(why));

    std::optional<Generated> best;
    int solvable = 0;
    int tried = 0;
    // Without an asked difficulty each distance is 0, so the first solvable level wins.
    const auto distance = [&](const Generated& g) { return request.difficulty ? std::fabs(g.solution.difficulty - *request.difficulty) : 0.0; };
    while (tried < MaxTries) {
        std::optional<Generated> generated = Draft(request, tried++);
        if (generated) {
            Solver::Options options;
            options.maxStates = request.maxStates;
            generated->solution = Solver::Solve(generated->level, options);
            // A result flagged as exhausted is not used, even when it is solvable.
            if (generated->solution.solvable && !generated->solution.exhausted) {
                ++solvable;
                // Strictly nearer, so a tie keeps the earlier candidate.
                if (!best || distance(*generated) < distance(*best)) best = std::move(generated);
            }
        }
        // Reported for failed tries too, with -1 until a level has been found.
        if (progress) progress(tried, solvable, best ? best->solution.difficulty : -1.0);
        // Asked for 2.0, a best of 2.005 stops at once, while 2.3 goes on until enough solvable
        // candidates have been weighed or the tries run out.
        if (best && (!request.difficulty || distance(*best) <= CloseEnough || solvable >= CandidatesFor(request))) break;
    }
    if (!best)
        return Engine::Outcome<Generated>::Fail("no solvable level found in " + std::to_string(tried) + " candidates");
    best->tried = tried;
    return Engine::Outcome<Generated>::Ok(std::move(*best));
}

}  // namespace Generator
