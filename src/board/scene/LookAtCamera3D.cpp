/*
 * Copies the camera's rotation rather than aiming at its position; with no camera the node keeps
 * its rotation.
 */
#include "board/scene/LookAtCamera3D.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"

void LookAtCamera3D::Face() {
    const Engine::Camera* camera = mainCamera ? mainCamera : Engine::Camera::main();
    if (camera) node()->SetRotation(camera->node()->Rotation());
}
