// What a back end implements to draw a world; the headless run has none.
#pragma once

namespace Engine {

class World;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the current state of every active scene. Called once per frame, after LateUpdate.
    virtual void Render(World& world) = 0;
};

}  // namespace Engine
