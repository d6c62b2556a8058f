// Scenario tests on the real board: boots the "GamePlay" scene headless with a level made in the test,
// taps buses through the camera and the input path, and steps frames.
#pragma once

#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

#include "app/GameStartup.h"
#include "board/level/Level.h"
#include "support/WorldFixture.h"

class Car;
class ExitArea;
class Gameplay;
class PathHelper;
class PlaceArea;
class StickmanQueue;

// Level entries in board coordinates; yaw in degrees about +y (0 faces +z, up the screen).
CarSaveData BusEntry(int busType, int color, float x, float z, float yawDegrees = 0.0f);
CarSaveData GarageEntry(std::vector<int> types, std::vector<int> colors, float x, float z, float yawDegrees = 0.0f);
Level MakeLevel(std::vector<CarSaveData> entries, std::vector<int> passengers);
// Writes a plain level list of one level to `file` (every level number plays it): a bus of colour 0
// at the centre facing up and the four passengers it takes. Returns `file`.
std::filesystem::path WriteOneBusList(const std::filesystem::path& file);
// Start options of a game in `dataDir` whose level list is the one-bus level (written there).
GameStartOptions OneBusGame(const std::filesystem::path& dataDir);

// The level numbers of the shipped list, 1 first; none when the list does not load.
std::vector<int> ShippedLevelNumbers();

class BoardHarness : public WorldFixture {
protected:
    // Boards opened after this have their interface: the scene canvas with its popups, the HUD and the
    // dialogs of losing.
    void WithHud();
    // Plays `level` as level `levelNumber` (every number plays the one entry of its list), stepping
    // until the board is laid out.
    void Boot(const Level& level, int levelNumber = 1);
    // Plays level `levelNumber` of the shipped list.
    void BootShipped(int levelNumber);

    // After every frame: the buses, bays and counter agree (BusBayRelation::Check); the first breach
    // fails the test with its frame and message.
    void AfterFrame() override;
    // A test that moves a bus by hand where the game has no move for it yet turns the check off.
    bool checkRelation = true;

    Gameplay& Board() const;
    ExitArea& Row() const;
    PathHelper& Routing() const;
    StickmanQueue& Line() const;
    PlaceArea& Bay(int index) const;
    // The bus laid out from entry `entry` of the level.
    Car& Bus(int entry) const;

    // Taps where the bus shows on screen; the board reads it in the next frame, which this runs.
    void TapBus(int entry);
    void TapScreen(glm::vec2 screenPoint);
};
