// The solver on small lots made to show one rule each: what it cannot win, what it counts, where it stops,
// and lines the real board must play as the model does.
#include <ostream>

#include <gtest/gtest.h>

#include "SolverLine.h"

namespace {

// Five four-seaters of colours 0..4 side by side, all free to leave, and a line that wants one
// passenger of each before any bus is full: it needs five buses in bays at once.
Level NeedsAFifthBay() {
    std::vector<CarSaveData> buses;
    for (int color = 0; color < 5; ++color) buses.push_back(BusEntry(0, color, -4.0f + 2.0f * color, -4.0f));
    std::vector<int> line = {0, 1, 2, 3, 4};
    for (int color = 0; color < 5; ++color) line.insert(line.end(), 3, color);
    return MakeLevel(std::move(buses), line);
}

// A bus of colour 0 whose way out is held by the bus of colour 5 in front of it, and four free buses
// whose colours the line wants next. Tapping the colours as the line wants them fills the four open
// bays before colour 0 can leave; the bus in front has to go first, and waits in its bay to the end.
Level TrapsTheLineOrder() {
    std::vector<CarSaveData> buses = {BusEntry(0, 0, 0.0f, -4.0f), BusEntry(0, 5, 0.0f, 0.0f)};
    for (int color : {1, 2, 3, 4}) buses.push_back(BusEntry(0, color, color <= 2 ? -6.0f + 1.5f * color : 1.5f * color - 1.5f, -4.0f));
    std::vector<int> line;
    for (int color = 0; color < 6; ++color) line.insert(line.end(), 4, color);
    return MakeLevel(std::move(buses), line);
}

struct Unwinnable {
    const char* name;
    Level level;
};
void PrintTo(const Unwinnable& fixture, std::ostream* out) { *out << fixture.name; }

class UnwinnableLevels : public ::testing::TestWithParam<Unwinnable> {};

TEST_P(UnwinnableLevels, AreNotSolvableAndTheSearchRanToItsEnd) {
    const Solver::Result result = Solver::Solve(GetParam().level);
    EXPECT_FALSE(result.solvable);
    EXPECT_FALSE(result.exhausted);
    EXPECT_TRUE(result.moves.empty());
    EXPECT_EQ(result.winningFirstMoves, 0);
    EXPECT_DOUBLE_EQ(result.deadEndShare, 1.0);
    EXPECT_EQ(result.difficulty, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, UnwinnableLevels,
    ::testing::Values(
        // Five passengers of colour 0 and four seats for them.
        Unwinnable{"TooFewSeats", MakeLevel({BusEntry(0, 0, 0.0f, 0.0f)}, {0, 0, 0, 0, 0})},
        // Two buses nose to nose, and one facing a garage: none can ever leave.
        Unwinnable{"BoxedIn", MakeLevel({BusEntry(0, 0, 0.0f, -4.0f), BusEntry(0, 1, 0.0f, -1.0f, 180.0f),
                                         BusEntry(1, 2, 4.0f, -4.0f), GarageEntry({0}, {3}, 4.0f, 0.0f)},
                                        {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3})},
        Unwinnable{"NeedsAFifthBay", NeedsAFifthBay()}),
    [](const ::testing::TestParamInfo<Unwinnable>& info) { return info.param.name; });

TEST(Solver, WinsWithTheLockedBaysWhatTheOpenOnesCannot) {
    Solver::Options options;
    options.useLockedBays = true;
    const Solver::Result result = Solver::Solve(NeedsAFifthBay(), options);
    ASSERT_TRUE(result.solvable);
    EXPECT_EQ(result.moves.size(), 5u);
    EXPECT_EQ(result.minFreeBays, Solver::EveryBay() - 5);
}

// One bay, a bus of each colour, the line wants colour 0 first: only the bus of colour 0 leads anywhere.
TEST(Solver, CountsWinningFirstMovesDeadEndsAndTheFreeBaysOfTheBestLine) {
    const Level level = MakeLevel({BusEntry(0, 1, -2.0f, 0.0f), BusEntry(0, 0, 2.0f, 0.0f)}, {0, 0, 0, 0, 1, 1, 1, 1});
    Solver::Options options;
    options.bays = 1;
    const Solver::Result result = Solver::Solve(level, options);
    ASSERT_TRUE(result.solvable);
    EXPECT_EQ(result.moves, (std::vector<Solver::BusRef>{{1, -1}, {0, -1}}));
    EXPECT_EQ(result.firstMoves, 2);
    EXPECT_EQ(result.winningFirstMoves, 1);
    // The start, colour 0 gone, the win, and the dead end of colour 1 first.
    EXPECT_EQ(result.states, 4u);
    EXPECT_DOUBLE_EQ(result.deadEndShare, 0.25);
    EXPECT_EQ(result.minFreeBays, 0);
    EXPECT_GT(result.difficulty, 0.0);
}

TEST(Solver, ReportsASearchCutShortByTheStateLimitAsExhausted) {
    Solver::Options options;
    options.useLockedBays = true;
    options.maxStates = 3;
    const Solver::Result result = Solver::Solve(NeedsAFifthBay(), options);
    EXPECT_TRUE(result.exhausted);
    EXPECT_FALSE(result.solvable);
    EXPECT_LE(result.states, 4u);
}

TEST(SolverBusRef, NamesGarageBusesAsTheScriptsDo) {
    EXPECT_EQ((Solver::BusRef{3, -1}).ScriptName(), "3");
    EXPECT_EQ((Solver::BusRef{5, 1}).ScriptName(), "5.1");
}

// Lines played on the real board through scripts, held to the model at every tap.
class FixtureLine : public SolverLine {
protected:
    static constexpr int LevelNumber = 3;  // no lesson runs on it
};

TEST_F(FixtureLine, TheBuiltInPlayerLosesWhereTheSolversLineWins) {
    const Level level = TrapsTheLineOrder();
    Boot(level, LevelNumber);
    EXPECT_EQ(PlayAutomatically(), BoardResult::Lost);

    const Solver::Result result = Solver::Solve(level);
    ASSERT_TRUE(result.solvable);
    EXPECT_EQ(result.moves.front(), (Solver::BusRef{1, -1})) << "the bus in front goes first";
    Boot(level, LevelNumber);
    const auto mismatch = PlayLine(level, result.moves);
    EXPECT_FALSE(mismatch) << *mismatch;
}

struct ForcedLine {
    const char* name;
    Level level;
    std::vector<Solver::BusRef> moves;  // the only winning line
};
void PrintTo(const ForcedLine& fixture, std::ostream* out) { *out << fixture.name; }

class ForcedLines : public FixtureLine, public ::testing::WithParamInterface<ForcedLine> {};

TEST_P(ForcedLines, AreTheSolversAndPlayOnTheBoardAsTheModelSays) {
    const Solver::Result result = Solver::Solve(GetParam().level);
    ASSERT_TRUE(result.solvable);
    EXPECT_EQ(result.moves, GetParam().moves);
    Boot(GetParam().level, LevelNumber);
    const auto mismatch = PlayLine(GetParam().level, result.moves);
    EXPECT_FALSE(mismatch) << *mismatch;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ForcedLines,
    ::testing::Values(
        // The bus across the garage's exit holds its first bus back until it sets off; the garage's
        // second bus comes out once the first has gone.
        ForcedLine{"AGarageWaitsForItsExitToClear",
                   MakeLevel({GarageEntry({0, 1}, {1, 2}, 0.0f, -6.0f), BusEntry(0, 0, 0.0f, -2.5f, 90.0f)},
                             {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}),
                   {{1, -1}, {0, 0}, {0, 1}}},
        // A column of buses leaves front first; two of colour 0 stand in bays at once, and the one that
        // arrived first (the six-seater, part full) takes the colour's next passengers.
        ForcedLine{"TheFirstBusOfAColourToArriveFillsFirst",
                   MakeLevel({BusEntry(0, 1, 0.0f, -6.0f), BusEntry(0, 0, 0.0f, -3.0f), BusEntry(1, 0, 0.0f, 0.5f)},
                             {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}),
                   {{2, -1}, {1, -1}, {0, -1}}}),
    [](const ::testing::TestParamInfo<ForcedLine>& info) { return info.param.name; });

}  // namespace
