// Opacity and input for a whole subtree: alpha multiplies down the tree, a group that is not
// interactable makes every Selectable below it inert, and one that does not block raycasts lets the
// hit test pass through its subtree. ignoreParentGroups starts afresh from this group.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Engine {

class Node;

class CanvasGroup final : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// What the enabled groups from a node up to the root (or to a group that ignores its parents) say.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // This state as seen below `group` (which belongs to a child node of the state's node).
    GroupState Under(const CanvasGroup& group) const;
};

GroupState EffectiveGroupState(const Node* node);

}  // namespace Engine
