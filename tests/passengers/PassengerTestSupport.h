// Shared pieces of the passenger tests: seam hooks and a sound manager that record, and bare buses.
#pragma once

#include <string>
#include <vector>

#include "board/car/Car.h"
#include "passengers/PassengerSeams.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "playerdata/data/DataManager.h"
#include "support/GameSounds.h"

// Installs recording hooks for the test's lifetime and restores the defaults after it; `gameData` is
// the player's records of the test's own data folder.
struct RecordingSeams {
    std::vector<RewardPoint> videoRequests;
    bool rewardEarned = true;  // how the next rewarded video ends
    GameData& gameData = DataManager::Instance()->GameData();

    RecordingSeams() {
        InstallGameSounds(Engine::World::Current());
        PassengerSeams::Hooks& hooks = PassengerSeams::Current();
        hooks.rewardedVideo = [this](RewardPoint point, int, std::function<void(bool)> onDone) {
            videoRequests.push_back(point);
            onDone(rewardEarned);
        };
    }
    ~RecordingSeams() { PassengerSeams::Current() = {}; }
    RecordingSeams(const RecordingSeams&) = delete;

    RecordingSeams& operator=(const RecordingSeams&) = delete;
};

// A bus with no looks: enough for the seat and colour rules.
inline Car* MakeBareCar(int color, int seats, const char* name = "Bus") {
    Engine::Node* node = Engine::Node::Create(name);
    auto* car = node->AddComponent<Car>();
    car->colorIndex = color;
    car->MaxSeat = seats;
    for (int i = 0; i < seats; ++i) car->seatPoints.push_back(Engine::Node::Create("Seat", node));
    return car;
}
