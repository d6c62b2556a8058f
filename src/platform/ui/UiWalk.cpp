/*
 * Works out what one node takes from its parent's state and what it hands down. Enter and
 * EnterRoot both go through Step and differ in whether the frame is laid out under the parent or
 * supplied by the canvas. EnterLayer lets a walk begin at a nested canvas: StateUnder recurses up
 * to the root canvas and steps back down, so the groups and masks above the layer still count.
 */
#include "platform/ui/UiWalk.h"

#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiFrameMath.h"

namespace Engine {
namespace {

UiNodeStep Step(const UiWalkState& parent, const Node& node, const UiFrame* rootFrame) {
    const RectTransform* rect = RectTransform::Of(node);
    UiNodeStep step{parent, parent, nullptr, rect ? rect->Parts() : UiNodeParts::Of(node)};
    if (step.parts.group && step.parts.group->Enabled()) step.own.group = parent.group.Under(*step.parts.group);
    // The canvas's frame wins over the node's rect. A node with neither has no frame, and its
    // children go on laying out in the parent's.
    step.frame = rootFrame ? rootFrame : rect ? &rect->FrameUnder(*parent.frame) : nullptr;
    step.children = step.own;
    if (!step.frame) return step;
    step.children.frame = step.frame;
    if (step.parts.mask && step.parts.mask->Enabled()) {
        const UiRect bounds = UiMath::Bounds(*step.frame);
        // A mask narrows only what the children get; `own` keeps the parent's clip. The first mask
        // sets the bounds, and deeper ones intersect with them.
        step.children.clip = step.own.clipped ? step.own.clip.Intersect(bounds) : bounds;
        step.children.clipped = true;
    }
    return step;
}

// What `node`'s children see, from the root canvas down.
UiWalkState StateUnder(const Node& node) {
    const Node* parent = node.Parent();
    if (const Canvas* canvas = node.GetComponent<Canvas>(); !parent || (canvas && canvas->IsRootCanvas()))
        return canvas ? EnterRoot(*canvas).children : UiWalkState{};
    return Enter(StateUnder(*parent), node).children;
}

}  // namespace

bool DrawsApart(const UiNodeStep& step) {
    return step.parts.canvas && step.parts.canvas->overrideSorting && step.parts.canvas->Enabled();
}

UiNodeStep EnterLayer(const Canvas& canvas) {
    const Node* parent = canvas.node()->Parent();
    if (canvas.IsRootCanvas() || !parent) return EnterRoot(canvas);
    return Enter(StateUnder(*parent), *canvas.node());
}

UiNodeStep Enter(const UiWalkState& parent, const Node& node) { return Step(parent, node, nullptr); }

UiNodeStep EnterRoot(const Canvas& canvas) {
    const UiFrame& frame = canvas.Frame();
    UiWalkState top;
    top.frame = &frame;
    return Step(top, *canvas.node(), &frame);
}

}  // namespace Engine
