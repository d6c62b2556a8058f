// What a walk down an interface tree carries from a node to its children: the canvas groups' state and
// the clip of the rect masks. Shared by the draw list and the hit test, so both see the same tree.
// Internal to the interface layer.
#pragma once

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

namespace Engine {

class Node;

struct UiWalkState {
    GroupState group;
    bool clipped = false;
    UiRect clip;  // screen pixels, when clipped

    bool Shows(glm::vec2 screenPoint) const { return !clipped || clip.Contains(screenPoint); }
};

// The state of `node` itself: its enabled canvas group applied.
UiWalkState StateOf(const UiWalkState& parent, const Node& node);
// The state its children see: its enabled rect mask applied.
UiWalkState ChildStateOf(const UiWalkState& own, const Node& node);

}  // namespace Engine
