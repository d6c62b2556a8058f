// Pointer input (the mouse is the finger): events are injected by a back end or a script and read by
// game code per frame as began / held / ended with a screen position (pixels, origin bottom-left).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    glm::vec2 position{0.0f};
};

// Told of each frame's input right after the pointer events are applied, before any Update (the
// interface's event system is one).
class InputPhaseListener {
public:
    virtual ~InputPhaseListener() = default;
    virtual void OnInputPhase() = 0;
};

class InputState {
public:
    void Inject(const PointerEvent& event) { queue.push_back(event); }
    // The input phase of a frame: applies queued events. A second press waits for the next frame,
    // so two quick taps are never merged into one.
    void BeginFrame();
    void Clear();

    bool down = false;  // pressed this frame
    bool held = false;  // pressed now
    bool up = false;    // released this frame
    glm::vec2 position{0.0f};
    // Answers whether a screen point is over an interface element; set by the UI layer.
    std::function<bool(glm::vec2)> pointerOverUI;

private:
    // Events not applied yet are queue[head..]; the vector is emptied (keeping its capacity) once all
    // are applied, so steady input does not allocate.
    std::vector<PointerEvent> queue;
    std::size_t head = 0;
};

namespace Input {
bool GetMouseButtonDown(int button = 0);
bool GetMouseButton(int button = 0);
bool GetMouseButtonUp(int button = 0);
glm::vec2 mousePosition();
bool IsPointerOverUI();
}  // namespace Input

}  // namespace Engine
