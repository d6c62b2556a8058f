// Seat and passenger counts, the colour check and the report.
#include <gtest/gtest.h>

#include "board/level/LevelDebugUltility.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/core/Log.h"

namespace {

// A four-seater of colour 1 and a garage with one six-seater of colour 2.
Level ExampleLevel() {
    // The balanced starting point for the tests: 4 + 6 = 10 seats, four passengers of colour 1 and
    // six of colour 2. Changing the queue or adding a bus then upsets one known thing.
    Level level;
    level.VD.push_back(SaveLoadUtility::GetCarSaveData(0, 1, {0, 0, 0}, glm::quat(1, 0, 0, 0)));
    level.VD.push_back(
        SaveLoadUtility::GetCarSaveData(std::vector<int>{1}, std::vector<int>{2}, {3, 0, 0}, glm::quat(1, 0, 0, 0)));
    level.pc = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    return level;
}

TEST(LevelDebugUltility, CountsSeatsAndPassengers) {
    Level level = ExampleLevel();
    // Type 7 has no known size, so that bus adds 0 seats, yet GetCar still counts it as a bus.
    level.VD.push_back(SaveLoadUtility::GetCarSaveData(std::vector<int>{2, 0, 7}, std::vector<int>{1, 2, 1},
                                                       {0, 0, 0}, glm::quat(1, 0, 0, 0)));
    // The colours are out of order and repeated on purpose: the expected {2, 1, 5} shows that each
    // is listed once, by first appearance in the queue, not sorted.
    level.pc = {2, 1, 2, 5, 1};
    EXPECT_EQ(LevelDebugUltility::GetTotalSeat(level), 4 + 6 + 10 + 4 + 0);
    EXPECT_EQ(LevelDebugUltility::GetTotalSeatWithColor(level, 1), 4 + 10);
    EXPECT_EQ(LevelDebugUltility::GetTotalSeatWithColor(level, 2), 6 + 4);
    EXPECT_EQ(LevelDebugUltility::GetTotalColor(level), (std::vector<int>{2, 1, 5}));
    EXPECT_EQ(LevelDebugUltility::GetPerson(level, 2), 2);
    EXPECT_EQ(LevelDebugUltility::GetAllPerson(level), 5);
    // The arguments are colour, then type. Colour 1 has one bus of type 0, and the one found for
    // colour 2 stands inside the second garage, so buses in garages count too.
    EXPECT_EQ(LevelDebugUltility::GetCar(level, 1, 0), 1);
    EXPECT_EQ(LevelDebugUltility::GetCar(level, 1, 7), 1);
    EXPECT_EQ(LevelDebugUltility::GetCar(level, 2, 0), 1);
}

TEST(LevelDebugUltility, TheExampleLevelValidatesUntilOneMorePassengerComes) {
    Level level = ExampleLevel();
    // Starts with leftover text to prove that a correct level clears the message instead of
    // leaving the old one.
    std::string message = "stale";
    EXPECT_FALSE(LevelDebugUltility::isWrongLevel(level, message));
    EXPECT_EQ(message, "");
    level.pc.push_back(2);
    EXPECT_TRUE(LevelDebugUltility::isWrongLevel(level, message));
    EXPECT_EQ(message, "colour 2 has 7 passengers but 6 seats on its buses");
}

TEST(LevelDebugUltility, ReportsTheFirstWrongColourInQueueOrderAndIgnoresBusOnlyColours) {
    Level level = ExampleLevel();
    // Adds a ten-seater of colour 9, for which nobody waits. The check goes through the colours of
    // the queue, so these empty seats are not reported.
    level.VD.push_back(SaveLoadUtility::GetCarSaveData(2, 9, {0, 0, 5}, glm::quat(1, 0, 0, 0)));
    std::string message;
    EXPECT_FALSE(LevelDebugUltility::isWrongLevel(level, message));
    // Both colours are now short: 5 passengers for 6 seats and 3 for 4. Colour 2 is reported
    // because it heads the queue, although the bus of colour 1 comes first in the level.
    level.pc = {2, 2, 2, 2, 2, 1, 1, 1};
    EXPECT_TRUE(LevelDebugUltility::isWrongLevel(level, message));
    EXPECT_EQ(message, "colour 2 has 5 passengers but 6 seats on its buses");
    // The first two colours balance again, so the check gets as far as colour 4. It has no bus at
    // all, which has its own wording, with "passenger" in the singular.
    level.pc = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 4};
    EXPECT_TRUE(LevelDebugUltility::isWrongLevel(level, message));
    EXPECT_EQ(message, "colour 4 has 1 passenger but no seats on its buses");
}

TEST(LevelDebugUltility, DebugLevelWritesTheReport) {
    Engine::Log::Capture log;
    // The caller supplies the colours as 0xRRGGBB numbers, which the report prints as six hex
    // digits. The totals stay black whatever this function returns.
    LevelDebugUltility::DebugLevel(ExampleLevel(), [](int color) { return color == 1 ? 0x1E88E5u : 0x43A047u; });
    std::vector<std::string> lines;
    for (const auto& line : log.lines) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "-------LEVEL INFO----------",
                         "<color=#000000>total seat: 10</color>",
                         "<color=#000000>total person: 10</color>",
                         "<color=#1E88E5>  +4</color>",
                         "<color=#43A047>  +6</color>",
                         "------- END ----------",
                     }));
}

}  // namespace
