// The level generator: the same request gives the same level; every draft is a sound level of the asked
// shape (no overlap, inside the lot, seats equal passengers per colour); what it keeps is solvable; and
// requests it cannot meet are refused with their reason.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/generator/Generator.h"
#include "board/level/LevelDebugUltility.h"
#include "board/level/LevelValidation.h"

namespace {

// Builds the request that the tests then adjust. Difficulty and bus types keep the defaults of
// Generator::Request unless a test sets them afterwards, and the fixed seed makes a failing case
// repeat exactly.
Generator::Request Ask(int buses, int colours, int garages, std::uint64_t seed = 7) {
    Generator::Request request;
    request.seed = seed;
    request.buses = buses;
    request.colours = colours;
    request.garages = garages;
    return request;
}

// The part of a request that can be read back from a finished level, so a test can ask for it and
// then measure it.
struct Shape {
    int buses = 0, colours = 0, garages = 0;
};

// Counts buses, not entries: an entry's t holds one type per bus, so a garage adds as many as it
// holds. Entries with t of {0} and {1, 2} make 3 buses.
int BusesOf(const Level& level) {
    int buses = 0;
    for (const CarSaveData& entry : level.VD) buses += static_cast<int>(entry.t.size());
    return buses;
}

// Comparing the layouts covers both directions: 42 twice must agree, and 43 must differ, which
// fails if the seed is ignored. The assertion on all three results comes first because the lines
// after it dereference them.
TEST(Generator, TheSameSeedGivesTheSameLevelAndAnotherSeedAnother) {
    const auto first = Generator::Generate(Ask(10, 3, 1, 42));
    const auto again = Generator::Generate(Ask(10, 3, 1, 42));
    const auto other = Generator::Generate(Ask(10, 3, 1, 43));
    ASSERT_TRUE(first && again && other) << first.error << again.error << other.error;
    EXPECT_EQ(first->layout, again->layout);
    EXPECT_NE(first->layout, other->layout);
}

// From a few buses to a full lot, with garages: drafts are not solved, so the largest stay cheap.
TEST(Generator, EveryDraftIsASoundLevelOfTheAskedShape) {
    // The larger shapes reach the limits that the refusal test pins down: 60 buses, 11 colours and
    // 4 garages.
    const std::vector<Shape> shapes = {{1, 1, 0}, {3, 2, 0}, {8, 3, 1}, {20, 5, 2}, {35, 7, 4}, {48, 9, 2}, {60, 10, 0}, {60, 11, 3}};
    for (const Shape& shape : shapes) {
        int drafts = 0;
        for (int candidate = 0; candidate < 10; ++candidate) {
            const auto draft = Generator::Draft(Ask(shape.buses, shape.colours, shape.garages), candidate);
            // A candidate may yield no draft, which is no failure by itself. It is skipped here,
            // and the count after the loop decides whether the shape as a whole succeeded.
            if (!draft) continue;
            ++drafts;
            const Level& level = draft->level;
            const std::string where = std::to_string(shape.buses) + " buses, candidate " + std::to_string(candidate);
            // Comparing with an empty list, instead of testing for emptiness, makes a failure
            // print the problems themselves.
            EXPECT_EQ(FindLevelProblems(level), std::vector<std::string>{}) << where;
            EXPECT_EQ(BusesOf(level), shape.buses) << where;
            // GetTotalColor lists the distinct colours of the passenger queue, so this measures
            // colours that are really waiting, not those painted on buses.
            EXPECT_EQ(LevelDebugUltility::GetTotalColor(level).size(), static_cast<size_t>(shape.colours)) << where;
            int garages = 0;
            for (const CarSaveData& entry : level.VD) garages += entry.g ? 1 : 0;
            EXPECT_EQ(garages, shape.garages) << where;
            // Balance is checked colour by colour, since equal totals could hide one colour with
            // too many passengers and another with too few.
            for (int colour : LevelDebugUltility::GetTotalColor(level))
                EXPECT_EQ(LevelDebugUltility::GetPerson(level, colour), LevelDebugUltility::GetTotalSeatWithColor(level, colour))
                    << where << ", colour " << colour;
        }
        // Without this, a shape whose ten candidates all came back empty would pass with nothing
        // checked.
        EXPECT_GT(drafts, 0) << shape.buses << " buses: every candidate jammed";
    }
}

// Checks the solution that comes with the level and then the level alone. A winning line has
// exactly one move per bus, so the shape {12, 4, 1} must give 12 moves, garage buses included.
TEST(Generator, KeepsOnlyALevelTheSolverWinsWithItsWinningLine) {
    for (const Shape& shape : std::vector<Shape>{{4, 2, 0}, {12, 4, 1}, {18, 5, 2}}) {
        const auto generated = Generator::Generate(Ask(shape.buses, shape.colours, shape.garages));
        ASSERT_TRUE(generated) << generated.error;
        EXPECT_TRUE(generated->solution.solvable);
        EXPECT_EQ(generated->solution.moves.size(), static_cast<size_t>(shape.buses));
        // Solves again from the level only, so the result does not rest on what the generator
        // stored beside it.
        EXPECT_EQ(Solver::Solve(generated->level).solvable, true);
    }
}

// Both requests share seed and shape and differ in difficulty alone. Only the order of the two
// results is checked, so the test does not tie the generator to exact scores.
TEST(Generator, AimsAtTheAskedDifficulty) {
    Generator::Request easy = Ask(14, 4, 1), hard = Ask(14, 4, 1);
    easy.difficulty = 0;
    hard.difficulty = 100;
    const auto low = Generator::Generate(easy), high = Generator::Generate(hard);
    ASSERT_TRUE(low && high);
    EXPECT_LT(low->solution.difficulty, high->solution.difficulty);
}

TEST(Generator, RefusesWhatItCannotMakeSayingWhy) {
    struct Case {
        Generator::Request request;
        std::string reason;
    };
    // 40 buses lie within the 1 to 60 range, so it is the size that refuses them: with type 2 as
    // the only choice, each has ten seats.
    Generator::Request tenSeaters = Ask(40, 4, 0);
    tenSeaters.types = {2};
    // One valid type in the list does not make up for an invalid one: 0 is allowed, 3 is not.
    Generator::Request badSize = Ask(5, 2, 0);
    badSize.types = {0, 3};
    Generator::Request negative = Ask(5, 2, 0);
    negative.difficulty = -1;
    // Most counts sit one step outside a limit, such as 61 buses or 5 garages. Zero buses with one
    // colour also has more colours than buses, so the expected text fixes that the bus range is
    // checked first.
    const std::vector<Case> cases = {
        {Ask(61, 4, 0), "61 buses: a level has 1 to 60 buses"},
        {Ask(0, 1, 0), "0 buses: a level has 1 to 60 buses"},
        {Ask(10, 0, 0), "0 colours: a level has 1 to 11 colours"},
        {Ask(20, 12, 0), "12 colours: a level has 1 to 11 colours"},
        {Ask(3, 4, 0), "4 colours need at least as many buses (asked for 3)"},
        {Ask(20, 4, 5), "5 garages: a level has 0 to 4 garages"},
        {Ask(2, 1, 2), "2 garages need at least 3 buses: one in each garage and one on the lot"},
        {tenSeaters, "40 buses of those sizes and 0 garages do not fit the lot"},
        {badSize, "bus sizes must be among 0, 1 and 2 (4, 6 and 10 seats)"},
        {negative, "the difficulty must be a number of 0 or more"},
    };
    // Refusal and Generate must give the same words, so a caller may ask beforehand or read the
    // error afterwards.
    for (const Case& c : cases) {
        EXPECT_EQ(Generator::Refusal(c.request), c.reason);
        const auto generated = Generator::Generate(c.request);
        EXPECT_FALSE(generated);
        EXPECT_EQ(generated.error, c.reason);
    }
    // An empty text means the request is accepted. Here buses and colours both stand at their
    // upper limits, which proves that the limits are inclusive.
    EXPECT_EQ(Generator::Refusal(Ask(60, 11, 0)), "");
}

}  // namespace
