/*
 * Turns queued pointer events into per-frame flags and a position, which the free functions read
 * from the current world; only button 0 exists.
 */
#include "platform/input/Input.h"

#include "platform/core/World.h"

namespace Engine {

void InputState::BeginFrame() {
    down = false;
    up = false;
    for (; head < queue.size(); ++head) {
        const PointerEvent e = queue[head];
        // Down, Up, Down, Up queued together take two frames: the first sets both down and up,
        // then stops at the second Down.
        if (e.phase == PointerEvent::Phase::Down && (down || up)) break;
        position = e.position;
        if (e.phase == PointerEvent::Phase::Down) {
            down = true;
            held = true;
        } else if (e.phase == PointerEvent::Phase::Up && held) {
            up = true;
            held = false;
        }
    }
    if (head == queue.size()) {
        queue.clear();
        head = 0;
    }
}

void InputState::Clear() {
    queue.clear();
    head = 0;
    // The position keeps its last value.
    down = held = up = false;
}

namespace Input {
bool GetMouseButtonDown(int button) { return button == 0 && World::Current().input.down; }
bool GetMouseButton(int button) { return button == 0 && World::Current().input.held; }
bool GetMouseButtonUp(int button) { return button == 0 && World::Current().input.up; }
glm::vec2 mousePosition() { return World::Current().input.position; }
bool IsPointerOverUI() {
    const InputState& in = World::Current().input;
    return in.pointerOverUI && in.pointerOverUI(in.position);
}
}  // namespace Input

}  // namespace Engine
