/*
 * Flattens the active interface of a world into a list of draw items. Build starts one walk at
 * each active layer canvas, in the registry's order. Visit and VisitChildren then call each other
 * down the tree, passing on the state that Enter derives for each node. An item is added before
 * the node's children are visited, which puts parents beneath them.
 */
#include "platform/ui/UiDrawList.h"

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiFrameMath.h"
#include "platform/ui/UiWalk.h"

namespace Engine {
namespace {

void Visit(const Node& node, const UiNodeStep& step, const Canvas& canvas, std::vector<UiDrawItem>& items);

void VisitChildren(const Node& node, const UiWalkState& state, const Canvas& canvas, std::vector<UiDrawItem>& items) {
    for (const auto& child : node.Children()) {
        // An inactive child takes its whole subtree out of the walk.
        if (!child->ActiveSelf()) continue;
        const UiNodeStep step = Enter(state, *child);
        if (!DrawsApart(step)) Visit(*child, step, canvas, items);
    }
}

void Visit(const Node& node, const UiNodeStep& step, const Canvas& canvas, std::vector<UiDrawItem>& items) {
    // A node without a frame or an enabled graphic adds no item, but its children are still
    // visited.
    if (const Graphic* graphic = step.parts.graphic; step.frame && graphic && graphic->Enabled()) {
        UiDrawItem& item = items.emplace_back();
        item.graphic = graphic;
        item.canvas = &canvas;
        item.corners = UiMath::Corners(*step.frame);
        // Only alpha is scaled by the group: a tint alpha of 0.8 in a group at 0.5 gives 0.4.
        item.multiply = graphic->tint * glm::vec4(1.0f, 1.0f, 1.0f, step.own.group.alpha);
        item.clipped = step.own.clipped;
        item.clip = step.own.clip;
        // The first column is one local x unit on screen, and its length ignores rotation: (0, 2)
        // gives 2.
        item.pixelsPerUnit = glm::length(glm::vec2(step.frame->localToScreen[0]));
    }
    VisitChildren(node, step.children, canvas, items);
}

}  // namespace

void UiDrawList::Build(World& world) {
    items.clear();
    for (const Canvas* canvas : CanvasRegistry::Of(world).InOrder())
        if (canvas->IsLayer() && canvas->node()->ActiveInHierarchy())
            Visit(*canvas->node(), EnterLayer(*canvas), canvas->RootCanvas(), items);
}

}  // namespace Engine
