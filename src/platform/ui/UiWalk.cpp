#include "platform/ui/UiWalk.h"

#include "platform/scene/Node.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

UiWalkState StateOf(const UiWalkState& parent, const Node& node) {
    UiWalkState state = parent;
    for (const auto& c : node.Components())
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->Enabled())
            state.group = parent.group.Under(*group);
    return state;
}

UiWalkState ChildStateOf(const UiWalkState& own, const Node& node) {
    const RectMask* mask = node.GetComponent<RectMask>();
    const RectTransform* rect = node.GetComponent<RectTransform>();
    if (!mask || !mask->Enabled() || !rect) return own;
    UiWalkState state = own;
    const UiRect bounds = rect->ScreenBounds();
    state.clip = own.clipped ? own.clip.Intersect(bounds) : bounds;
    state.clipped = true;
    return state;
}

}  // namespace Engine
