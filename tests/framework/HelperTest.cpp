// Helper: timer and currency formats, rest of the day, time spans, shuffling draws and shared waits.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/utils/CodeSpeed.h"
#include "framework/utils/Helper.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace {

using Corvan::Framework::Helper;

// Checks the Helper functions mostly against fixed tables and exact values: text formats, time
// arithmetic, shuffling, shared waits and random positions. Shuffle and GetRandomPos are given no
// generator, so their tests first create a World with a fixed seed, which makes each run
// repeatable. The shuffle tests go further and count or replay the generator's draws, so a change
// in the number or order of draws fails them even if the result is still a valid shuffle. The
// stopwatch is tested at the end.
TEST(HelperTest, FormatTimerTable) {
    // The hours part appears only from 3600 seconds in either direction. Negative times carry the
    // sign on each non-zero part: -3725 is -1 h, -2 min, -5 s, while -5 leaves the minutes as a
    // plain 00.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},         {59, "00:59"},        {60, "01:00"},           {3599, "59:59"},
        {3600, "01:00:00"},   {3725, "01:02:05"},   {86399, "23:59:59"},     {360000, "100:00:00"},
        {-5, "00:-05"},       {-65, "-01:-05"},     {-3599, "-59:-59"},      {-3600, "-01:00:00"},
        {-3725, "-01:-02:-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::FormatTimer(c.seconds), c.text) << c.seconds;
}

TEST(HelperTest, FormatCurrency2Table) {
    // Rounding comes before grouping, so 999999.5 gains a digit and a second dot. Halves go away
    // from zero: -1234.5 becomes -1.235.
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0, "0"},           {7, "7"},           {999, "999"},          {1000, "1.000"},
        {1234567, "1.234.567"}, {999999.5, "1.000.000"}, {12.49, "12"}, {-1234.5, "-1.235"},
        {100000, "100.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::FormatCurrency2(c.number), c.text) << c.number;
}

TEST(HelperTest, FormatCurrency2ShowsZeroWithADiagnosticForNumbersItCannotWrite) {
    Engine::Log::Capture cap;
    EXPECT_EQ(Helper::FormatCurrency2(std::nan("")), "0");
    EXPECT_EQ(Helper::FormatCurrency2(1e300), "0");
    // One warning for each number: NaN, and a value too large for any integer type in use here.
    EXPECT_EQ(cap.Count(Engine::Log::Level::Warning), 2);
}

Engine::DateTime LocalTime(int hour, int minute, int second, int offsetSeconds) {
    const std::int64_t local = hour * 3600 + minute * 60 + second;
    // 2024-03-10 at midnight UTC, plus the local clock reading, minus the zone offset.
    const std::int64_t day = Engine::DateTime::UnixEpochTicks + 19792LL * Engine::DateTime::TicksPerDay;
    // Subtracting the offset makes the local clock show the wanted time: 23:59:59 at offset 3600
    // is stored as 22:59:59 UTC.
    return Engine::DateTime::FromUtcTicks(day + (local - offsetSeconds) * Engine::DateTime::TicksPerSecond,
                                          offsetSeconds);
}

TEST(HelperTest, GetTheRestOfTheDayTable) {
    // The rest is 86400 minus the local seconds of the day: 6:30:15 is 23415, leaving 62985.
    // Midnight gives the full 86400, not 0, and the offset must not change the result.
    const struct {
        int hour, minute, second, offset, rest;
    } cases[] = {
        {23, 59, 59, 0, 1},     {0, 0, 0, 0, 86400},    {12, 0, 0, 0, 43200},
        {23, 59, 59, 3600, 1},  {0, 0, 0, -18000, 86400}, {6, 30, 15, 19800, 62985},
    };
    for (const auto& c : cases) {
        const auto time = LocalTime(c.hour, c.minute, c.second, c.offset);
        // Confirms that LocalTime built the intended clock reading before the function under test
        // is judged by it.
        ASSERT_EQ(time.Hour(), c.hour);
        EXPECT_EQ(Helper::GetTheRestOfTheDay(time), c.rest) << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST(HelperTest, GetSecondFromTimeSpanDropsFractionsAndClamps) {
    using namespace std::chrono;
    // 86400 + 7200 + 180 + 4 = 93784; the 999 ms are dropped, not rounded up.
    EXPECT_EQ(Helper::GetSecondFromTimeSpan(days(1) + hours(2) + minutes(3) + seconds(4) + milliseconds(999)), 93784);
    // Cuts towards zero; rounding down would give -2.
    EXPECT_EQ(Helper::GetSecondFromTimeSpan(-milliseconds(1500)), -1);
    EXPECT_EQ(Helper::GetSecondFromTimeSpan(duration<double>(59.99)), 59);
    // 100000 days are 8.64 billion seconds, more than an int holds, so the result stops at the
    // largest int.
    EXPECT_EQ(Helper::GetSecondFromTimeSpan(days(100000)), std::numeric_limits<int>::max());
}

TEST(HelperTest, ShuffleDrawsNothingForZeroOrOneElementAndCountMinusOneOtherwise) {
    Engine::World world({.seed = 42});
    // A reference, so Draws shows the world's own generator as Shuffle uses it.
    const auto& rng = world.random;
    std::vector<int> empty;
    std::vector<int> one {7};
    Helper::Shuffle(empty);
    Helper::Shuffle(one);
    EXPECT_EQ(rng.Draws(), 0u);
    EXPECT_EQ(one, std::vector<int> {7});

    std::vector<int> many {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Helper::Shuffle(many);
    // Ten elements take nine draws; an extra one would shift the random numbers of everything that
    // draws afterwards.
    EXPECT_EQ(rng.Draws(), 9u);
    auto sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(HelperTest, ShuffleFollowsTheDrawsFromTheEnd) {
    // Replays the generator: step n swaps element n-1 with the n-th draw's pick in 0 .. n-1.
    Engine::RandomGenerator replay(7);
    std::vector<int> expected {10, 20, 30, 40, 50};
    // Must use the same seed as the world below and make the same draws in the same order: five
    // elements need four, for n = 5 down to 2.
    for (int n = 5; n >= 2; --n) std::swap(expected[n - 1], expected[replay.Range(0, n)]);

    Engine::World world({.seed = 7});
    std::vector<int> list {10, 20, 30, 40, 50};
    Helper::Shuffle(list);
    EXPECT_EQ(list, expected);
}

TEST(HelperTest, ShuffleEveryPermutationOfThreeIsReached) {
    Engine::World world({.seed = 1});
    std::vector<std::vector<char>> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<char> v {'a', 'b', 'c'};
        Helper::Shuffle(v);
        if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
    }
    // Three elements have 3 * 2 * 1 = 6 orders, about 100 hits each in 600 shuffles if they are
    // equally likely.
    EXPECT_EQ(seen.size(), 6u);
}

TEST(HelperTest, WaitIsSharedPerValueAndKeepsGameAndRealTimeApart) {
    auto& half = Helper::Wait(0.5f);
    // Compares addresses: equal durations must give the very same object, not just an equal one.
    EXPECT_EQ(&half, &Helper::Wait(0.5f));
    EXPECT_NE(&half, &Helper::Wait(1.0f));
    EXPECT_EQ(half.condition.kind, Engine::WaitCondition::Kind::GameSeconds);
    EXPECT_EQ(half.condition.seconds, 0.5);

    auto& real = Helper::WaitRealTime(0.5f);
    EXPECT_NE(&real, &half);
    EXPECT_EQ(&real, &Helper::WaitRealTime(0.5f));
    EXPECT_EQ(real.condition.kind, Engine::WaitCondition::Kind::RealSeconds);
}

TEST(HelperTest, WaitOfNaNIsOneSharedZeroWait) {
    Engine::Log::Capture cap;
    auto& first = Helper::Wait(std::nanf(""));
    // NaN is not equal to itself, so as a lookup key it would never be found again. It has to be
    // turned into the zero wait first, as the next check shows.
    EXPECT_EQ(&first, &Helper::Wait(std::nanf("")));
    EXPECT_EQ(&first, &Helper::Wait(0.0f));
    EXPECT_TRUE(cap.Contains("NaN"));
}

TEST(HelperTest, GetRandomPosLiesInTheRingInEveryDirection) {
    Engine::World world({.seed = 3});
    int quadrants[4] = {};
    for (int i = 0; i < 400; ++i) {
        const glm::vec2 p = Helper::GetRandomPos(2.0f, 3.0f);
        const float r = std::sqrt(p.x * p.x + p.y * p.y);
        // The small margin allows for float rounding in the position and in this square root.
        ASSERT_GE(r, 2.0f - 1e-5f);
        ASSERT_LE(r, 3.0f + 1e-5f);
        // Negative x adds 1 and negative y adds 2, so (-1, 2) counts in slot 1 and (-1, -2) in
        // slot 3.
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
    }
    // An even spread puts about 100 of the 400 points in each quadrant; 60 leaves room for chance.
    for (int q : quadrants) EXPECT_GT(q, 60);
}

TEST(CodeSpeedTest, EndStopsTheStopwatchAndKeepsItsReading) {
    Corvan::Framework::CodeSpeed::StartCode();
    const double first = Corvan::Framework::CodeSpeed::EndCode();
    EXPECT_GE(first, 0.0);
    // A second EndCode without a new start must repeat the stored reading, so the comparison can
    // be exact.
    EXPECT_EQ(Corvan::Framework::CodeSpeed::EndCode(), first);
    EXPECT_NEAR(static_cast<double>(Corvan::Framework::CodeSpeed::EndCodeToMilisecond()), first * 1000, 1.0);
}

}  // namespace
