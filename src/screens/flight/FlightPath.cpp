/*
 * Carries pooled flyers from a start point to a target, both given in screen coordinates and
 * converted to the container's local space. Spawn places and scales in a flyer, FlyTo then tweens
 * it along its own curve, and ReturnAll clears the container when flights are cut short.
 */
#include "screens/flight/FlightPath.h"

#include "framework/utils/Helper.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"
#include "screens/flight/Flyer.h"

namespace FlightPath {

void RaiseOverPopups(Engine::Node& root) {
    auto* layer = root.GetComponent<Engine::Canvas>();
    if (!layer) layer = root.AddComponent<Engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = SortingOrder;
}

Flyer* Spawn(const char* pool, Engine::RectTransform& container, glm::vec2 from, int id) {
    Engine::Node* node = Engine::World::Current().spawnPools.Spawn(pool, container.node());
    Flyer* flyer = node ? node->GetComponent<Flyer>() : nullptr;
    // Null means the pool gave no node or the node has no Flyer, so callers must check before
    // using the result.
    if (!flyer) return nullptr;
    flyer->id = id;
    // Fixed anchors and pivot make anchoredPosition mean the same for the start set here and the
    // target set in FlyTo.
    flyer->rect->anchorMin = flyer->rect->anchorMax = flyer->rect->pivot = glm::vec2(0.5f);
    flyer->rect->anchoredPosition =
        container.ScreenToLocal(from) + Corvan::Framework::Helper::GetRandomPos(0.0f, outerRadius);
    // A reused flyer still has the scale of its last flight, so it is reset for the tween to grow
    // from nothing.
    node->localScale = glm::vec3(0.0f);
    node->localPosition = glm::vec3(0.0f);
    Engine::Tween::Scale(node, 1.0f, ScaleInSeconds).SetEase(Engine::Ease::OutBack);
    return flyer;
}

Engine::TweenHandle FlyTo(Flyer& flyer, Engine::RectTransform& container, glm::vec2 to) {
    return Engine::UiTween::AnchorMove(flyer.rect, container.ScreenToLocal(to), FlySeconds).SetEase(flyer.animationCurve);
}

glm::vec2 ScreenCentre(const Engine::Node& node) {
    // A node without a RectTransform yields the screen point (0, 0), not its own position.
    const auto* rect = node.GetComponent<Engine::RectTransform>();
    return rect ? rect->ScreenBounds().Center() : glm::vec2(0.0f);
}

void ReturnAll(Engine::RectTransform& container) {
    Engine::Node& node = *container.node();
    while (!node.Children().empty()) {
        Engine::Node* child = node.Children().back().get();
        const Flyer* flyer = child->GetComponent<Flyer>();
        if (!flyer) break;
        Engine::Tween::Kill(child);
        child->SetActive(false);  // its DelayDespawn takes it home
        // The loop ends only if deactivating a flyer takes it out of the container. One that is
        // still the last child would be picked again forever, so the loop stops here.
        if (!node.Children().empty() && node.Children().back().get() == child) break;
    }
}

}  // namespace FlightPath
