// Timed sequences as C++20 coroutines: `Task` is the coroutine type, and the awaitables below are its
// steps. A task runs only when started by a behaviour (Behaviour::StartCoroutine) or awaited by a task.
//
//   Engine::Task Bump() {
//       co_await Engine::Seconds(0.2f);                 // game time
//       co_await Engine::Until([&] { return ready; });  // tested once per frame
//       co_await Drive();                                // another sequence, to its end
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

// Names one started coroutine; reads as not running once it ended or was stopped.
struct CoroutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool IsRunning() const;
    friend bool operator==(CoroutineHandle, CoroutineHandle) = default;
};

// What a suspended coroutine waits for; the scheduler tests it once per frame.
struct WaitCondition {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0;                 // for the timed kinds: how long, from the moment of waiting
    bool (*test)(void*) = nullptr;      // for Until
    void* context = nullptr;
};

namespace Coroutines {
// Parks the running coroutine `leaf` on `wait`. Called by the awaitables only.
void Suspend(std::coroutine_handle<> leaf, const WaitCondition& wait);
// Coroutine frames come from recycled blocks, so starting a sequence does not reach the heap once warm.
void* AllocateFrame(std::size_t size);
void ReleaseFrame(void* frame, std::size_t size);
// Frames taken from the heap so far: new blocks, and under the sanitizers every frame (they are not
// recycled there, so a use after the end is caught). Lets a test tell them from other allocations.
std::size_t HeapFrames();
}  // namespace Coroutines

class [[nodiscard]] Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Resumer {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Resumer{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        static void* operator new(std::size_t size) { return Coroutines::AllocateFrame(size); }
        static void operator delete(void* frame, std::size_t size) { Coroutines::ReleaseFrame(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    // Awaiting a task runs it as a step: the awaiting sequence goes on when it ends.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle.promise().continuation = parent;
        return handle;
    }
    void await_resume() const {
        if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Task(Handle h) : handle(h) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// A primitive wait: the coroutine parks until the scheduler finds `condition` met.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept { Coroutines::Suspend(h, condition); }
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time (frozen while the time scale is 0). Always at least one frame.
inline WaitAwaiter Seconds(float s) { return {{WaitCondition::Kind::GameSeconds, s, nullptr, nullptr}}; }
// Waits this many seconds of real time, whatever the time scale. Always at least one frame.
inline WaitAwaiter RealSeconds(float s) { return {{WaitCondition::Kind::RealSeconds, s, nullptr, nullptr}}; }
// Resumes in the next frame, after Update.
inline WaitAwaiter NextFrame() { return {{WaitCondition::Kind::NextFrame, 0, nullptr, nullptr}}; }
// Resumes at the end of this frame, after rendering.
inline WaitAwaiter EndOfFrame() { return {{WaitCondition::Kind::EndOfFrame, 0, nullptr, nullptr}}; }

// Waits until `predicate()` is true; it is first tested in the next frame, then once per frame.
template <class Predicate>
struct UntilAwaiter {
    Predicate predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept {
        WaitCondition condition;
        condition.kind = WaitCondition::Kind::Until;
        condition.test = [](void* p) { return static_cast<bool>((*static_cast<Predicate*>(p))()); };
        condition.context = &predicate;
        Coroutines::Suspend(h, condition);
    }
    void await_resume() const noexcept {}
};

template <class Predicate>
UntilAwaiter<Predicate> Until(Predicate predicate) {
    return {std::move(predicate)};
}

}  // namespace Engine
