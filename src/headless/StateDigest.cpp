#include "headless/StateDigest.h"

#include <cmath>

#include <fmt/format.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace {

constexpr std::uint64_t FnvPrime = 0x100000001b3ull;
constexpr float Quantum = 1000.0f;  // positions count to 1/1000 of a unit: -0 and 0 agree, noise below does not show

// A coordinate as a whole number of quanta; a value that is not finite is one word of its own.
std::int64_t Quantised(float value) {
    if (!std::isfinite(value)) return INT64_MIN;
    return static_cast<std::int64_t>(std::llround(static_cast<double>(value) * Quantum));
}

}  // namespace

void StateDigest::Mix(std::int64_t word) {
    auto bits = static_cast<std::uint64_t>(word);
    for (int byte = 0; byte < 8; ++byte, bits >>= 8) hash = (hash ^ (bits & 0xffu)) * FnvPrime;
}

void StateDigest::Mix(glm::vec3 position) {
    Mix(Quantised(position.x));
    Mix(Quantised(position.y));
    Mix(Quantised(position.z));
}

void StateDigest::AddFrame(Engine::World& world) {
    Mix(world.time.frameCount);
    const Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay) return;
    Mix(static_cast<std::int64_t>(gameplay->State()));
    Mix(static_cast<std::int64_t>(gameplay->result));
    Mix(static_cast<std::int64_t>(gameplay->lstCar.size()));
    Mix(gameplay->Board() ? gameplay->Board()->stickmanNumber : -1);
    // Scene order is the order the game built and parented its buses in: the same in every build.
    // Pooled objects live in the persistent scene, so both are walked.
    cars.clear();
    for (const Engine::Scene* scene : {&world.scenes.PersistentScene(), &world.scenes.ActiveScene()})
        for (const auto& root : scene->RootNodes()) root->GetComponentsInChildren(cars);
    for (const Car* car : cars) {
        Mix(car->colorIndex);
        Mix(static_cast<std::int64_t>(car->State()));
        Mix(car->SeatedStickmanNumber);
        Mix(car->node()->Position());
    }
    // Passengers in the line and on their way to a bus; a seated one sits where its bus's model puts it.
    if (const StickmanQueue* queue = gameplay->StickmanQueue()) {
        Mix(static_cast<std::int64_t>(queue->colorItems.size()));
        for (const auto* group : {&queue->stickmans, &queue->movingToCarStickman}) {
            Mix(static_cast<std::int64_t>(group->size()));
            for (const Stickman* stickman : *group) {
                Mix(stickman->colorIndex);
                Mix(stickman->node()->Position());
            }
        }
    }
}

std::string StateDigest::Hex() const {
    return fmt::format("{:016x}", hash);
}
