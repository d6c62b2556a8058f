// One step of a walk down an interface tree: what a node takes from its parent and hands to its
// children (the canvas groups' state, the rect masks' clip, the frame to lay out in). Shared by the draw
// list and the hit test, so both see the same tree; each node's components are looked at once, and no
// frame walks up the parents again. Internal to the interface layer.
#pragma once

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRect.h"

namespace Engine {

class Canvas;
class Node;

struct UiWalkState {
    GroupState group;
    bool clipped = false;
    UiRect clip;                     // screen pixels, when clipped
    const UiFrame* frame = nullptr;  // the frame children lay out in

    bool Shows(glm::vec2 screenPoint) const { return !clipped || clip.Contains(screenPoint); }
};

struct UiNodeStep {
    UiWalkState own;                  // the node itself: its group applied
    UiWalkState children;             // what its children see: its frame, its mask applied
    const UiFrame* frame = nullptr;   // the node's own rect; null when it has none
    UiNodeParts parts;
};

// The step into a node under `parent`.
UiNodeStep Enter(const UiWalkState& parent, const Node& node);
// The step into a root canvas's node.
UiNodeStep EnterRoot(const Canvas& canvas);
// The step into a layer's node (IsLayer): a root's, or a nested canvas's with what its parents hand
// down to it, as the walk of its root would have found it.
UiNodeStep EnterLayer(const Canvas& canvas);
// A nested canvas that is a layer of its own: the walk of the tree around it passes it by.
bool DrawsApart(const UiNodeStep& step);

}  // namespace Engine
