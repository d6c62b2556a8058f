/*
 * Combines canvas groups into one opacity and input state, either a step at a time going down the
 * tree or in one walk up from a node.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

GroupState GroupState::Under(const CanvasGroup& group) const {
    if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
    return {alpha * group.alpha, interactable && group.interactable, blocksRaycasts && group.blocksRaycasts};
}

GroupState EffectiveGroupState(const Node* node) {
    GroupState state;
    for (const Node* n = node; n; n = n->Parent()) {
        const RectTransform* rect = RectTransform::Of(*n);
        const CanvasGroup* group = rect ? rect->Parts().group : n->GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, including its ignoreParentGroups.
        if (!group || !group->Enabled()) continue;
        state = {state.alpha * group->alpha, state.interactable && group->interactable,
                 state.blocksRaycasts && group->blocksRaycasts};
        // The group's own values are already folded in; only those above it are left out.
        if (group->ignoreParentGroups) break;
    }
    return state;
}

}  // namespace Engine
