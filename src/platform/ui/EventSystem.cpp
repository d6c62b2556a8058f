#include "platform/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiFrameMath.h"
#include "platform/ui/UiWalk.h"

namespace Engine {
namespace {

constexpr float kDragThresholdAt1080 = 10.0f;

// The first enabled handler of kind H on `node`.
template <class H>
H* HandlerOn(Node* node) {
    for (const auto& c : node->Components())
        if (auto* handler = dynamic_cast<H*>(c.get()); handler && c->IsActiveAndEnabled()) return handler;
    return nullptr;
}

// The nearest node from `node` up that has a handler of kind H.
template <class H>
Node* HandlerNode(Node* node) {
    for (Node* n = node; n; n = n->Parent())
        if (HandlerOn<H>(n)) return n;
    return nullptr;
}

// The node a handle names while it is alive and active, else null.
Node* Live(const Handle<Node>& handle) {
    Node* node = handle.Get();
    return node && node->ActiveInHierarchy() ? node : nullptr;
}

// Every enabled handler of kind H on `node`, in component order. By index: a handler may add components.
template <class H, class Call>
void Send(Node* node, Call call) {
    if (!node) return;
    for (std::size_t i = 0; i < node->Components().size(); ++i) {
        Behaviour* c = node->Components()[i].get();
        if (auto* handler = dynamic_cast<H*>(c); handler && c->IsActiveAndEnabled()) call(*handler);
    }
}

// Reverse draw order: later children first, then the node itself.
Node* HitIn(Node& node, const UiNodeStep& step, glm::vec2 point) {
    if (step.children.Shows(point)) {
        const auto list = node.Children();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            Node& child = **it;
            if (!child.ActiveSelf()) continue;
            const UiNodeStep childStep = Enter(step.children, child);
            if (DrawsApart(childStep)) continue;
            if (Node* hit = HitIn(child, childStep, point)) return hit;
        }
    }
    const Graphic* graphic = step.parts.graphic;
    if (step.frame && graphic && graphic->Enabled() && graphic->raycastTarget && step.own.group.blocksRaycasts &&
        step.own.Shows(point) && UiMath::Contains(*step.frame, point))
        return &node;
    return nullptr;
}

}  // namespace

EventSystem::EventSystem(World& w) : world(w) {
    world.AddInputPhaseListener(this);
    world.input.pointerOverUI = [this](glm::vec2 point) { return IsPointerOverUI(point); };
}

EventSystem::~EventSystem() {
    world.RemoveInputPhaseListener(this);
    world.input.pointerOverUI = nullptr;
}

EventSystem& EventSystem::Current() { return Of(World::Current()); }

EventSystem& EventSystem::Of(World& world) {
    if (EventSystem* system = world.services.Find<EventSystem>()) return *system;
    return world.services.Emplace<EventSystem>(world);
}

Node* EventSystem::Raycast(glm::vec2 screenPoint) const {
    const auto canvases = CanvasRegistry::Of(world).InOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Node* root = (*it)->node();
        if (!(*it)->IsLayer() || !root->ActiveInHierarchy()) continue;
        if (Node* hit = HitIn(*root, EnterLayer(**it), screenPoint)) return hit;
    }
    return nullptr;
}

float EventSystem::DragThreshold() const {
    return kDragThresholdAt1080 * static_cast<float>(world.screen.width) / 1080.0f;
}

void EventSystem::OnInputPhase() {
    const InputState& in = world.input;
    pointer.delta = in.position - pointer.position;
    pointer.position = in.position;
    // A press with no release before it (two presses in a row from a script) lets the first one go.
    if (in.down && pressing) Release(false);
    if (in.down) Press();
    if (pressing) Move();
    if (in.up && pressing) Release(true);
}

void EventSystem::Press() {
    pointer.pressPosition = pointer.position;
    pointer.delta = {0.0f, 0.0f};
    pointer.dragging = false;
    pointer.hitNode = Raycast(pointer.position);
    Node* down = HandlerNode<IPointerDownHandler>(pointer.hitNode);
    pressTarget = down ? down : HandlerNode<IPointerClickHandler>(pointer.hitNode);
    dragTarget = HandlerNode<IDragHandler>(pointer.hitNode);
    pressing = true;
    eligibleForClick = true;
    pointer.pressedNode = pressTarget.Get();
    pointer.dragNode = dragTarget.Get();
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
}

void EventSystem::Move() {
    // A pressed node that went inactive or away since the last frame has lost its press for good.
    if (!Live(pressTarget)) pressTarget.Reset();
    if (!Live(dragTarget)) dragTarget.Reset();
    pointer.pressedNode = pressTarget.Get();
    pointer.dragNode = dragTarget.Get();
    if (!pointer.dragging && glm::length(pointer.position - pointer.pressPosition) > DragThreshold()) {
        pointer.dragging = true;
        eligibleForClick = false;
        Send<IBeginDragHandler>(pointer.dragNode, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
        // A press handed over to a drag ends: a button in a scroll view lets go as the view scrolls.
        if (pointer.pressedNode && pointer.pressedNode != pointer.dragNode) {
            Send<IPointerUpHandler>(pointer.pressedNode, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
            pressTarget.Reset();
            pointer.pressedNode = nullptr;
        }
    }
    if (pointer.dragging && pointer.delta != glm::vec2(0.0f))
        Send<IDragHandler>(Live(dragTarget), [&](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::Release(bool mayClick) {
    pointer.hitNode = Raycast(pointer.position);
    Node* pressed = Live(pressTarget);
    pointer.pressedNode = pressed;
    Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    if (mayClick && pressed && eligibleForClick &&
        Live(pressTarget) == HandlerNode<IPointerClickHandler>(pointer.hitNode))
        Send<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    if (pointer.dragging)
        Send<IEndDragHandler>(Live(dragTarget), [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    EndPress();
}

void EventSystem::EndPress() {
    pressing = false;
    eligibleForClick = false;
    pressTarget.Reset();
    dragTarget.Reset();
    pointer.dragging = false;
    pointer.pressedNode = nullptr;
    pointer.dragNode = nullptr;
}

}  // namespace Engine
