// The solver's winning line of every shipped level, played by the real game through a headless script,
// wins: the solver and the board cannot drift apart unseen.
#include <gtest/gtest.h>

#include "SolverLine.h"

namespace {

class ShippedLevelLine : public SolverLine, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelLine, IsWonByTheGameAsTheModelSaysAtEveryTap) {
    BootShipped(GetParam());
    const Level level = *Board().currentLevel;
    const Solver::Result result = Solver::Solve(level);
    ASSERT_TRUE(result.solvable) << "level " << GetParam() << (result.exhausted ? ": the search gave up" : ": not solvable");
    EXPECT_FALSE(result.exhausted) << "level " << GetParam();
    const auto mismatch = PlayLine(level, result.moves);
    EXPECT_FALSE(mismatch) << "level " << GetParam() << ": " << *mismatch;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelLine, ::testing::ValuesIn(ShippedLevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
