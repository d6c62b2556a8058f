// A camera on a node: looks along the node's +z with its +y up and +x to the right, orthographic or
// perspective. Screen points are pixels of World::Current().screen, origin at the bottom left.
#pragma once

#include <glm/glm.hpp>

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Behaviour.h"

namespace Engine {

struct CameraDef {
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units (orthographic)
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;     // world units in front of the camera
    float farClipPlane = 1000.0f;
};

class Camera final : public Behaviour {
public:
    explicit Camera(const CameraDef& def = {});

    bool orthographic;
    float orthographicSize;
    float fieldOfView;
    float nearClipPlane;
    float farClipPlane;

    // The first enabled camera on an active node tagged "MainCamera" in the current world, or null.
    static Camera* main();

    // Screen width over height.
    float Aspect() const;
    // World to view space, OpenGL style (looking down -z). It mirrors z, as the node looks along +z.
    glm::mat4 ViewMatrix() const;
    // View space to OpenGL clip space (depth -1 at the near plane, +1 at the far plane).
    glm::mat4 ProjectionMatrix() const;

    // The ray from the near plane through a screen point, unit direction.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // Screen pixels of a world point; z is its distance in front of the camera in world units.
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
    // The world point at a screen point, `screenPoint.z` world units in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and height of the view at `depth` in front of the camera.
    glm::vec2 HalfViewAt(float depth) const;
    glm::vec2 ScreenPixels() const;
};

}  // namespace Engine
