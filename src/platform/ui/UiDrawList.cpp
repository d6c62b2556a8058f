#include "platform/ui/UiDrawList.h"

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWalk.h"

namespace Engine {
namespace {

void Visit(const Node& node, const UiWalkState& parent, const Canvas& canvas, std::vector<UiDrawItem>& items) {
    if (!node.ActiveSelf()) return;
    const UiWalkState own = StateOf(parent, node);
    const RectTransform* rect = node.GetComponent<RectTransform>();
    if (rect) {
        for (const auto& c : node.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(c.get());
            if (!graphic || !graphic->Enabled()) continue;
            UiDrawItem& item = items.emplace_back();
            item.graphic = graphic;
            item.canvas = &canvas;
            item.corners = rect->WorldCorners();
            item.multiply = graphic->tint * glm::vec4(1.0f, 1.0f, 1.0f, own.group.alpha);
            item.clipped = own.clipped;
            item.clip = own.clip;
            item.pixelsPerUnit = glm::length(glm::vec2(rect->Frame().localToScreen[0]));
        }
    }
    const UiWalkState children = ChildStateOf(own, node);
    for (const auto& child : node.Children()) Visit(*child, children, canvas, items);
}

}  // namespace

void UiDrawList::Build(World& world) {
    items.clear();
    for (const Canvas* canvas : CanvasRegistry::Of(world).InOrder())
        if (canvas->IsRootCanvas() && canvas->node()->ActiveInHierarchy()) Visit(*canvas->node(), {}, *canvas, items);
}

}  // namespace Engine
