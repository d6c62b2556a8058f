/*
 * Builds level data for tests and runs it on the real board scene. A made level is encoded to text
 * and put in a one-entry list, then the scene is opened and stepped until the Gameplay instance
 * exists. The accessors dereference that instance unchecked, so Boot or BootShipped must come
 * first, and WithHud before either. Taps go through the world's input and step one frame, and each
 * frame stepped by the fixture ends in AfterFrame, where the bus and bay check runs.
 */
#include "support/BoardHarness.h"

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/gameplay/BusBayRelation.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/LevelListSo.h"
#include "board/level/SaveLoadUtility.h"
#include "board/scene/BoardBoot.h"
#include "board/scene/BoardContext.h"
#include "headless/BoardTaps.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/scene/Node.h"
#include "screens/hud/HudHooks.h"
#include "screens/lose/LoseHooks.h"
#include "screens/shell/ShellScenes.h"

namespace {
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
}  // namespace

CarSaveData BusEntry(int busType, int color, float x, float z, float yawDegrees) {
    return SaveLoadUtility::GetCarSaveData(busType, color, {x, 0.0f, z}, Yaw(yawDegrees));
}

CarSaveData GarageEntry(std::vector<int> types, std::vector<int> colors, float x, float z, float yawDegrees) {
    return SaveLoadUtility::GetCarSaveData(std::move(types), std::move(colors), {x, 0.0f, z}, Yaw(yawDegrees));
}

Level MakeLevel(std::vector<CarSaveData> entries, std::vector<int> passengers) {
    Level level;
    level.VD = std::move(entries);
    level.pc = std::move(passengers);
    level.groups = {"Group Test"};
    return level;
}

std::filesystem::path WriteOneBusList(const std::filesystem::path& file) {
    LevelListSo list;
    auto text = SaveLoadUtility::EncodeLevel(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}), false);
    EXPECT_TRUE(text) << text.error;
    list.WapperList.push_back({*text});
    EXPECT_TRUE(list.Save(file));
    return file;
}

GameStartOptions OneBusGame(const std::filesystem::path& dataDir) {
    GameStartOptions options;
    options.dataDir = dataDir;
    options.levelList = WriteOneBusList(dataDir / "list.json");
    return options;
}

void BoardHarness::WithHud() {
    BoardContext::Of(world).buildInterface = [](Engine::Scene& scene) { BuildSceneCanvas(scene); };
    HudHooks::Install();
    LoseHooks::Install(world);
}

// A failed ASSERT leaves only this function, not the test that called it, so the lines after a
// failed boot still run in the test body.
void BoardHarness::Boot(const Level& level, int levelNumber) {
    auto config = std::make_shared<BoardConfig>();
    auto text = SaveLoadUtility::EncodeLevel(level, false);
    ASSERT_TRUE(text) << text.error;
    config->levelList.WapperList.push_back({*text});
    OpenBoard(world, config, levelNumber);
    Step(2);  // the scene switches at the end of the first frame and lays out in the second
    ASSERT_NE(Gameplay::Instance(), nullptr);
    // One car per level entry is what lets Bus(entry) index entryCars by the entry's place in the
    // level; this checks the count, not the order.
    ASSERT_EQ(Board().entryCars.size(), level.VD.size());
}

std::vector<int> ShippedLevelNumbers() {
    auto shipped = LevelListSo::Load(LevelListSo::ShippedPath());
    std::vector<int> numbers;
    // Levels count from 1 while the list counts from 0, so a list of three entries gives 1, 2 and
    // 3.
    if (shipped)
        for (size_t i = 0; i < shipped->WapperList.size(); ++i) numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

void BoardHarness::BootShipped(int levelNumber) {
    auto config = PrepareBoard({.levelNumber = levelNumber});
    ASSERT_TRUE(config) << config.error;
    OpenBoard(world, *config, levelNumber);
    Step(2);
    ASSERT_NE(Gameplay::Instance(), nullptr);
}

void BoardHarness::AfterFrame() {
    const Gameplay* board = Gameplay::Instance();
    // Boot steps frames before the board exists, so a frame without a Gameplay instance is passed
    // over instead of failing.
    if (!checkRelation || !board) return;
    if (const auto problem = BusBayRelation::Check(*board)) {
        ADD_FAILURE() << "frame " << world.time.frameCount << ": " << *problem;
        checkRelation = false;  // one report; later frames only repeat it
    }
}

Gameplay& BoardHarness::Board() const { return *Gameplay::Instance(); }
ExitArea& BoardHarness::Row() const { return *Board().ExitArea(); }
PathHelper& BoardHarness::Routing() const { return *Board().PathHelper(); }
StickmanQueue& BoardHarness::Line() const { return *Board().StickmanQueue(); }
// at() throws for an index past the end, and a negative index turns into a huge size_t and throws
// as well, so a wrong number stops the test at once.
PlaceArea& BoardHarness::Bay(int index) const { return *Row().placeAreas.at(static_cast<size_t>(index)); }
Car& BoardHarness::Bus(int entry) const { return *Board().entryCars.at(static_cast<size_t>(entry)); }

void BoardHarness::TapBus(int entry) {
    // When the bus cannot be tapped the assertion returns before Step, so no frame runs for a tap
    // that never happened.
    ASSERT_TRUE(BoardTaps::TapBus(world, Bus(entry))) << "bus " << entry << " is not on screen";
    Step();
}

void BoardHarness::TapScreen(glm::vec2 screenPoint) {
    BoardTaps::Tap(world, screenPoint);
    Step();
}
