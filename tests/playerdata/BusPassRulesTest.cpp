// The season pass's rules over its record: the event's states and countdowns, pumpkins, the tracks.
#include <gtest/gtest.h>

#include <vector>

#include "EventLog.h"
#include "platform/core/Log.h"
#include "playerdata/records/BusPassPrefs.h"
#include "tables/DB_BusPassLevel.h"

namespace {

// Being constexpr lets the case tables below put multiples of it into int members inside braces,
// where a 64-bit value that is not constant would be a narrowing error.
constexpr std::int64_t Day = BusPassPrefs::SecondsPerDay;
// 2026-03-31 10:00 UTC, two hours east.
const Engine::DateTime Opening = Engine::DateTime::FromUtcTicks(
    Engine::DateTime::UnixEpochTicks + 1'774'951'200LL * Engine::DateTime::TicksPerSecond, 2 * 3600);

// Levels 1..N taking these pumpkins each.
DB_BusPassLevel Levels(const std::vector<int>& numbers) {
    // Keys start at 1 while the vector starts at 0. Levels({3, 5}) asks 3 pumpkins for level 1 and
    // 5 for level 2, so a pass at level 0 is working on the 3, and level 2 is the top.
    DB_BusPassLevel table;
    for (int i = 0; i < static_cast<int>(numbers.size()); ++i) table.dbs[i + 1] = {i + 1, numbers[i]};
    return table;
}

// An event opened at `Opening` for a player on level 6.
BusPassPrefs Opened() {
    // Asking for the state is what opens the event: the query records the opening moment in the
    // pass. Tests that need an open event start from this copy.
    BusPassPrefs pass;
    EXPECT_EQ(pass.GetStateBusPassEvent(Opening, 6), BusPassEventState::Unlocked);
    return pass;
}

// One pass goes through all the moments in order, so a later query would show any harm done by an
// earlier one.
TEST(BusPassEvent, OpensAtTheOpeningLevelAndRunsFifteenDaysThenOneEndedDay) {
    BusPassPrefs pass;
    // One level short of the opening level, the query changes nothing in the record.
    EXPECT_EQ(pass.GetStateBusPassEvent(Opening, 5), BusPassEventState::Lock);
    EXPECT_FALSE(pass.activeMode);
    EXPECT_EQ(pass.timeOpenEventData, 0);
    {
        // The capture lives in its own block so that it covers the opening call alone.
        Engine::Log::Capture log;
        EXPECT_EQ(pass.GetStateBusPassEvent(Opening, 6), BusPassEventState::Unlocked);
        EXPECT_TRUE(log.Contains("Unlock Event"));
    }
    EXPECT_TRUE(pass.activeMode);
    EXPECT_EQ(pass.timeOpenEventData, Opening.ToBinary());

    // Both countdowns are in seconds from the moment asked about. The event closes one day after
    // it ends, so secClose is secEnd plus Day in each row, and both run on below zero: one second
    // before closing, secEnd is -(Day - 1) and secClose is 1.
    struct Case { std::int64_t after; BusPassEventState state; int secEnd; int secClose; };
    const Case cases[] = {
        {0, BusPassEventState::Unlocked, 15 * Day, 16 * Day},
        {15 * Day - 1, BusPassEventState::Unlocked, 1, Day + 1},
        {15 * Day, BusPassEventState::Ended, 0, Day},
        {16 * Day - 1, BusPassEventState::Ended, -(Day - 1), 1},
        {16 * Day, BusPassEventState::Closed, -Day, 0},
        {400 * Day, BusPassEventState::Closed, -385 * Day, -384 * Day},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        const Engine::DateTime now = Opening.AddSeconds(c.after);
        EXPECT_EQ(pass.GetStateBusPassEvent(now, 30), c.state);
        EXPECT_EQ(pass.GetSecEndEvent(now), c.secEnd);
        EXPECT_EQ(pass.GetSecCloseEvent(now), c.secClose);
    }
    EXPECT_EQ(pass.timeOpenEventData, Opening.ToBinary()) << "a closed event never opens again";
}

// With no opening moment the countdowns once ran from year 1 and overflowed; they are 0 until the event opens.
TEST(BusPassEvent, CountdownsAreZeroBeforeTheEventOpens) {
    BusPassPrefs pass;
    EXPECT_EQ(pass.GetSecEndEvent(Opening), 0);
    EXPECT_EQ(pass.GetSecCloseEvent(Opening), 0);
    // Called for its side effect of opening the event. The same countdown for the same moment then
    // jumps from 0 to the full fifteen days.
    pass.GetStateBusPassEvent(Opening, 6);
    EXPECT_EQ(pass.GetSecEndEvent(Opening), 15 * Day);
}

// The needed number is that of the level after the current one. In the row {1, 4, 1} the pass has
// 4 of 5, and the fifth pumpkin fills it exactly, so reaching the number is enough. The event text
// holds the new pumpkin count and whether a level was gained.
TEST(BusPassPumpkins, FillOneLevelPerCallAndDropTheSurplus) {
    const DB_BusPassLevel levels = Levels({3, 5});
    struct Case { int level; int pumpkin; int add; int wantLevel; int wantPumpkin; std::vector<std::string> events; };
    const Case cases[] = {
        {0, 2, 5, 1, 0, {"pumpkin 0 true", "dot pumpkin"}},    // 7 of 3: the surplus 4 is lost
        {0, 0, 1, 0, 1, {"pumpkin 1 false", "dot pumpkin"}},
        {0, 0, 100, 1, 0, {"pumpkin 0 true", "dot pumpkin"}},  // never two levels at once
        {1, 4, 1, 2, 0, {"pumpkin 0 true", "dot pumpkin"}},
        {2, 0, 9, 2, 0, {}},                                   // the top level: lost
        {0, 1, -5, 0, 1, {}},                                  // refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.pumpkin << " + " << c.add);
        BusPassPrefs pass;
        pass.level = c.level;
        pass.pumpkin = c.pumpkin;
        EventLog events;
        Engine::Log::Capture log;
        pass.AddPumpkin(c.add, levels);
        EXPECT_EQ(pass.level, c.wantLevel);
        EXPECT_EQ(pass.pumpkin, c.wantPumpkin);
        EXPECT_EQ(events.lines, c.events);
        // The message belongs to the top level only; the refused negative amount leaves it out
        // although it changes nothing either.
        EXPECT_EQ(log.Contains("Max Level Bus Pass"), c.level == 2);
    }
}

TEST(BusPassTracks, LinesUnlockByLevelAndPremiumOnesOnceBought) {
    BusPassPrefs pass = Opened();
    pass.EnsureLines(6, 6);
    pass.level = 3;
    pass.lstBusPassDataPrefs_Free[0].itemState = ItemState::CLAIMED;
    pass.CheckUnlockBusPassReward();
    const auto states = [](const std::vector<BusPassDataPrefs>& lines) {
        std::string out;
        // Uses the enum's number as an index into the three letters, so L, C and X stand for
        // locked, claimable and claimed only while ItemState keeps the values 0, 1 and 2 in that
        // order.
        for (const BusPassDataPrefs& line : lines) out += "LCX"[static_cast<int>(line.itemState)];
        return out;
    };
    EXPECT_EQ(states(pass.lstBusPassDataPrefs_Free), "XCCLLL");
    EXPECT_EQ(states(pass.lstBusPassDataPrefs_IAP), "LLLLLL");

    pass.level = 4;
    // Created after the setup so that it records the purchase's events alone.
    EventLog events;
    pass.ActivateBussPass();
    EXPECT_EQ(states(pass.lstBusPassDataPrefs_IAP), "CCCCLL") << "buying at level 4 opens premium lines 0-3 at once";
    EXPECT_EQ(states(pass.lstBusPassDataPrefs_Free), "XCCCLL");
    EXPECT_EQ(events.lines, (std::vector<std::string>{"buspass", "dot pumpkin"}));
}

TEST(BusPassTracks, TheMenuDotNeedsAnOpenedEvent) {
    BusPassPrefs pass;
    pass.EnsureLines(2, 2);
    pass.lstBusPassDataPrefs_Free[0].SetCanClaim();
    EXPECT_FALSE(pass.CanClaimReward()) << "not before the event opens, whatever the lines say";

    // Replaces the whole record, so the two lines per track made above are gone and both tracks
    // are empty again.
    pass = Opened();
    EXPECT_TRUE(pass.ClaimedAllBusPass());
    EXPECT_TRUE(pass.CanClaimReward()) << "empty tracks: the bonus bank is what is left";
    pass.ClaimBonusPig();
    EXPECT_FALSE(pass.CanClaimReward());

    // New lines start locked. There is now something left to collect but nothing claimable, so the
    // dot stays off until a line opens.
    pass.EnsureLines(2, 2);
    EXPECT_FALSE(pass.ClaimedAllBusPass());
    EXPECT_FALSE(pass.CanClaimReward());
    pass.lstBusPassDataPrefs_IAP[1].SetCanClaim();
    EXPECT_TRUE(pass.CanClaimReward());
}

TEST(BusPassTracks, TheScreenScrollsToOneBeforeTheFirstUncollectedLine) {
    struct Case { const char* free; const char* premium; bool bought; int want; };
    const Case cases[] = {
        {"XXXCLL", "CCLLLL", false, 2},  // the premium track counts only once bought
        {"XXXCLL", "XCLLLL", true, 0},
        {"XXXXXX", "XXXXCL", true, 3},   // only the premium track has a candidate
        {"XXXXXX", "XXXXXX", true, 0},
        {"XXXXXC", "XXXXXX", true, 4},
        {"CLLLLL", "CLLLLL", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.free << " " << c.premium << " " << c.bought);
        BusPassPrefs pass;
        pass.activateBusPass = c.bought;
        // The pairs hold pointers, so that push_back fills the pass's own tracks and not copies.
        for (auto [track, text] : {std::pair{&pass.lstBusPassDataPrefs_Free, c.free}, std::pair{&pass.lstBusPassDataPrefs_IAP, c.premium}})
            for (int i = 0; text[i]; ++i)
                track->push_back({i, text[i] == 'X' ? ItemState::CLAIMED : text[i] == 'C' ? ItemState::CAN_CLAIM : ItemState::LOCKED});
        EXPECT_EQ(pass.LevelScrollToReward(), c.want);
    }
}

TEST(BusPassTracks, PumpkinsAreEarnedWhileOpenBelowTheTopAndTheBankOpensAtTheTopOnceBought) {
    const DB_BusPassLevel levels = Levels({3, 5});
    BusPassPrefs pass;
    // Unlike GetStateBusPassEvent, this query leaves an unopened event closed even at a sufficient
    // level.
    EXPECT_FALSE(pass.IsClaimPumpkin(Opening, 6, levels)) << "the query that opens the event is not this one";
    EXPECT_FALSE(pass.activeMode);
    pass = Opened();
    EXPECT_TRUE(pass.IsClaimPumpkin(Opening, 6, levels));
    // At exactly fifteen days the event counts as ended, so no more pumpkins are earned.
    EXPECT_FALSE(pass.IsClaimPumpkin(Opening.AddSeconds(15 * Day), 6, levels));
    // Level 2 is the top of this table. Pumpkins stop there, and the bank still waits for the
    // purchase made below.
    pass.level = 2;
    EXPECT_FALSE(pass.IsClaimPumpkin(Opening, 6, levels));
    EXPECT_FALSE(pass.IsActiveBonusPig(levels));
    pass.activateBusPass = true;
    EXPECT_TRUE(pass.IsActiveBonusPig(levels));
}

}  // namespace
