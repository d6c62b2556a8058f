// The trusted clock: setting the system clock never moves it; it continues across restarts of the game.
#include <gtest/gtest.h>

#include "platform/clock/TrustedClock.h"

namespace {

// Durations here are in microseconds; an hour already exceeds 32 bits, so 64-bit arithmetic is
// needed.
constexpr std::int64_t Hour = 3'600'000'000;
constexpr std::int64_t Day = 24 * Hour;
constexpr std::int64_t Start = 1'774'000'000'000'000;  // a moment in 2026, in Unix microseconds

class TrustedClockTest : public ::testing::Test {
protected:
    // The boot counter starts at five hours, far from the wall time, so mixing up the two would
    // show in the results.
    TrustedClockTest() {
        machine.wallMicros = Start;
        machine.bootMicros = 5 * Hour;
    }
    Engine::ManualTimeSource machine;
};

TEST_F(TrustedClockTest, FirstStartTakesTheSystemClock) {
    const Engine::TrustedClock clock(machine, std::nullopt);
    EXPECT_EQ(clock.NowUnixMicros(), Start);
    // Advance moves the wall clock and the boot counter together, as real passing time does;
    // writing wallMicros moves the wall clock alone.
    machine.Advance(Hour);
    EXPECT_EQ(clock.NowUnixMicros(), Start + Hour);
}

TEST_F(TrustedClockTest, SettingTheSystemClockWhileRunningChangesNothing) {
    const Engine::TrustedClock clock(machine, std::nullopt);
    machine.wallMicros += 3 * Day;
    EXPECT_EQ(clock.NowUnixMicros(), Start);
    // The wall clock now stands seven days behind Start, yet the boot counter has not moved, so
    // neither does the reading.
    machine.wallMicros -= 10 * Day;
    EXPECT_EQ(clock.NowUnixMicros(), Start);
}

TEST_F(TrustedClockTest, ARestartInTheSameBootContinuesByTheBootCounter) {
    // The snapshot stands for what the game saves between runs; the clock that made it is gone
    // after this line.
    const auto anchor = Engine::TrustedClock(machine, std::nullopt).Snapshot();
    machine.Advance(2 * Hour);
    machine.wallMicros += 5 * Day;  // set forward while the game was closed
    const Engine::TrustedClock restarted(machine, anchor);
    // The boot id matches, so the time is the anchor's plus the counter's growth: Start + (7 h - 5
    // h). The five days are ignored.
    EXPECT_EQ(restarted.NowUnixMicros(), Start + 2 * Hour);
}

TEST_F(TrustedClockTest, AfterARebootItTakesTheSystemClockButNeverGoesBack) {
    const auto anchor = Engine::TrustedClock(machine, std::nullopt).Snapshot();
    machine.Reboot(Day);
    // A counter from another boot cannot be compared with the anchor's, so the system clock
    // decides.
    EXPECT_EQ(Engine::TrustedClock(machine, anchor).NowUnixMicros(), Start + Day);

    machine.wallMicros = Start - 30 * Day;  // set back, then rebooted
    // The anchor's time is the lower bound: the later of Start - 30 days and Start wins.
    EXPECT_EQ(Engine::TrustedClock(machine, anchor).NowUnixMicros(), Start);
}

TEST_F(TrustedClockTest, AnUnknownBootCountsAsANewOne) {
    // Both sides now hold an equal, empty id, which must not pass for the same boot. Otherwise the
    // result would be Start + Hour, without the day.
    machine.bootId.clear();
    const auto anchor = Engine::TrustedClock(machine, std::nullopt).Snapshot();
    machine.Advance(Hour);
    machine.wallMicros += Day;
    EXPECT_EQ(Engine::TrustedClock(machine, anchor).NowUnixMicros(), Start + Hour + Day);
}

TEST_F(TrustedClockTest, SnapshotCarriesTheCurrentReading) {
    const Engine::TrustedClock clock(machine, std::nullopt);
    machine.Advance(Hour);
    const auto snapshot = clock.Snapshot();
    EXPECT_EQ(snapshot.bootId, machine.bootId);
    EXPECT_EQ(snapshot.bootMicros, machine.bootMicros);
    EXPECT_EQ(snapshot.trustedUnixMicros, Start + Hour);
}

TEST(SystemTimeSource, BootCounterAndBootIdAreAvailable) {
    const auto& system = Engine::SystemTimeSource::Instance();
    const std::int64_t a = system.BootMicros();
    EXPECT_GT(a, 0);
    // Not strictly greater, since two reads may fall within one microsecond.
    EXPECT_GE(system.BootMicros(), a);
    EXPECT_EQ(system.BootId(), system.BootId());
}

}  // namespace
