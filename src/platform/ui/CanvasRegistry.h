// The enabled canvases of a world, for the walks that draw and hit-test the interface.
#pragma once

#include <span>
#include <vector>

namespace Engine {

class Canvas;
class World;

class CanvasRegistry {
public:
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Every enabled canvas, by sortingOrder and then in the order they were enabled. Re-sorted on each
    // call (a canvas's order may change at any time); allocation-free.
    std::span<Canvas* const> InOrder();

    static CanvasRegistry& Of(World& world);

private:
    std::vector<Canvas*> canvases;
};

}  // namespace Engine
