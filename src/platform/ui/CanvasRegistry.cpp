/*
 * Keeps one list of enabled canvases per world, filled and emptied by the canvases themselves and
 * sorted in place when read.
 */
#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace Engine {

void CanvasRegistry::Register(Canvas* canvas) {
    // Registering twice keeps the first entry and its place.
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) canvases.push_back(canvas);
}

void CanvasRegistry::Unregister(Canvas* canvas) { std::erase(canvases, canvas); }

// The span views the registry's own vector, so registering or unregistering a canvas while walking
// it can invalidate it.
std::span<Canvas* const> CanvasRegistry::InOrder() {
    // Insertion sort: stable, in place, and quick on the few, nearly sorted canvases there are.
    for (std::size_t i = 1; i < canvases.size(); ++i) {
        Canvas* c = canvases[i];
        std::size_t j = i;
        // The strict comparison never moves a canvas past one of equal order, so ties keep their
        // relative places.
        for (; j > 0 && canvases[j - 1]->sortingOrder > c->sortingOrder; --j) canvases[j] = canvases[j - 1];
        canvases[j] = c;
    }
    return canvases;
}

CanvasRegistry& CanvasRegistry::Of(World& world) {
    if (CanvasRegistry* registry = world.services.Find<CanvasRegistry>()) return *registry;
    return world.services.Emplace<CanvasRegistry>();
}

}  // namespace Engine
