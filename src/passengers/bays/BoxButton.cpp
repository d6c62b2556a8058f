/*
 * Turns a press on the board into the button's click actions by casting a ray from the camera.
 */
#include "passengers/bays/BoxButton.h"

#include "board/gameplay/Gameplay.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"

namespace {
constexpr float tapRayLength = 1000.0f;
}

void BoxButton::Start() {
    // A camera assigned beforehand is kept.
    if (!mainCamera) mainCamera = Engine::Camera::main();
}

void BoxButton::Update() {
    // The mouse is the finger: a press that began this frame and not over the interface.
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    const glm::vec2 point = Engine::Input::mousePosition();
    if (Gameplay::IsTouchOverUI(point)) return;
    TryClick(point);
}

bool BoxButton::TryClick(glm::vec2 screenPoint) {
    if (!mainCamera) return false;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(mainCamera->ScreenPointToRay(screenPoint), hit, tapRayLength, hitLayers)) return false;
    // The ray's hit must be this very node, so a press that hits another collider in `hitLayers`
    // runs no actions here.
    if (hit.node != node()) return false;
    for (const auto& action : onClick) action();
    return true;
}
