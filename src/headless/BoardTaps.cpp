/*
 * Turns points and buses into screen positions and sends them to the world's input as a press and
 * a release. TapBus joins the two halves: ScreenPointOf finds the pixel, Tap sends the events.
 */
#include "headless/BoardTaps.h"

#include "board/car/Car.h"
#include "board/scene/BoardGeometry.h"
#include "platform/core/World.h"
#include "platform/scene/Camera.h"

namespace BoardTaps {

glm::vec2 FromReferenceScreen(const Engine::World& world, glm::vec2 referencePoint) {
    // Each axis scales on its own: (540, 960) on a 540 × 960 screen gives (270, 480).
    return referencePoint * glm::vec2(static_cast<float>(world.screen.width), static_cast<float>(world.screen.height)) /
           ReferenceScreen;
}

std::optional<glm::vec2> ScreenPointOf(const Car& car) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec3 roof = car.node()->Position() + glm::vec3(0.0f, BoardGeometry::BusHeight, 0.0f);
    return glm::vec2(camera->WorldToScreenPoint(roof));
}

void Tap(Engine::World& world, glm::vec2 screenPoint) {
    world.input.Inject({Engine::PointerEvent::Phase::Down, screenPoint});
    world.input.Inject({Engine::PointerEvent::Phase::Up, screenPoint});
}

bool TapBus(Engine::World& world, const Car& car) {
    if (!car.node()->ActiveInHierarchy()) return false;
    const auto point = ScreenPointOf(car);
    if (!point) return false;
    // True from here on means only that the tap was sent, not that the bus reacted.
    Tap(world, *point);
    return true;
}

}  // namespace BoardTaps
