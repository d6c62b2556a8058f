// Every shipped level lays out cleanly, and the walk-through tool tells a broken list apart.
#include <gtest/gtest.h>

#include "board/check/CheckLevelUtils.h"
#include "board/level/SaveLoadUtility.h"
#include "board/scene/BoardBoot.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"

namespace {

// Walk lays the first level of a list out on a live board, then lets the checking tool go through
// the whole list. Both tests read the findings from the component that it returns.
class BoardLevelLayout : public BoardHarness {
protected:
    // Walks `list` on a live board; returns the tool with its findings.
    CheckLevelUtils& Walk(const LevelListSo& list) {
        // The same list goes to the board and to the tool, so the board that opens at level 1 and
        // the levels walked come from one source.
        auto config = std::make_shared<BoardConfig>();
        config->levelList = list;
        OpenBoard(world, config, 1);
        Step(2);
        auto* check = Engine::Node::Create("CheckLevelUtils")->AddComponent<CheckLevelUtils>();
        check->levelList = list;
        check->Check();
        // The walk runs over frames, so the board has to be stepped until `done` is set. The limit
        // is 3600 frames, after which the expectation fails instead of hanging.
        EXPECT_TRUE(StepUntil([check] { return check->done; }, 60 * 60));
        EXPECT_FALSE(CheckLevelUtils::ischecking);
        return *check;
    }
};

TEST_F(BoardLevelLayout, EveryShippedLevelLaysOutWithoutErrorOrOverlap) {
    auto shipped = LevelListSo::Load(LevelListSo::ShippedPath());
    ASSERT_TRUE(shipped) << shipped.error;
    // An empty list would give no findings and pass without checking a level.
    ASSERT_FALSE(shipped->WapperList.empty());
    // Capturing starts before Walk opens the board, so errors and warnings from opening it count
    // too.
    Engine::Log::Capture log;
    const CheckLevelUtils& check = Walk(*shipped);
    for (const auto& finding : check.findings) ADD_FAILURE() << "level " << finding.level << ": " << finding.message;
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 0);
}

TEST_F(BoardLevelLayout, OverlappingBusesAMissingTextAndABadTextAreReported) {
    LevelListSo list;
    // The second bus stands only half a unit from the first on both axes, so their bodies must
    // intersect.
    const Level overlapping = MakeLevel({BusEntry(0, 0, 0, 0), BusEntry(0, 1, 0.5f, 0.5f)}, {0, 0, 0, 0, 1, 1, 1, 1});
    list.WapperList.push_back({*SaveLoadUtility::EncodeLevel(overlapping, false)});
    list.WapperList.push_back({""});
    list.WapperList.push_back({"{ not json"});
    Engine::Log::Capture log;
    const CheckLevelUtils& check = Walk(list);
    // This has to stop the test on a mismatch, as the lines below index three findings. A finding
    // counts levels from 1, so list entry 0 is reported as level 1.
    ASSERT_EQ(check.findings.size(), 3u);
    EXPECT_EQ(check.findings[0].level, 1);
    EXPECT_NE(check.findings[0].message.find("overlaps"), std::string::npos) << check.findings[0].message;
    EXPECT_EQ(check.findings[1].level, 2);
    EXPECT_TRUE(log.Contains("Null Level: 2"));
    EXPECT_EQ(check.findings[2].level, 3);
    EXPECT_TRUE(log.Contains("Collision 1:")) << "bus contacts are logged while the walk runs";
}

}  // namespace
