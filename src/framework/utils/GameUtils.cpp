// Recursive layer assignment.
#include "framework/utils/GameUtils.h"

#include "platform/scene/Node.h"

namespace Corvan::Framework {

void GameUtils::SetLayer(Engine::Node* node, int layer) {
    // Also ends the recursion for a null child; its siblings still get the layer.
    if (!node) return;
    node->layer = layer;
    for (const auto& child : node->Children()) SetLayer(child.get(), layer);
}

}  // namespace Corvan::Framework
