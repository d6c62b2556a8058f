// Turns a callback-style operation into a step of a timed sequence:
//   WaitForCallback<bool> pull([&](auto done) { table.Pull(done); });
//   co_await pull;  if (pull.Result) ...
#pragma once

#include <functional>
#include <memory>

#include "platform/coroutine/Task.h"

namespace Corvan::Framework {

template <class TResult>
class WaitForCallback {
    struct State {
        bool done = false;
        TResult result{};
    };

public:
    using Completion = std::function<void(TResult)>;

    // Calls `starter` at once with a completion callback. The callback may come later, even after
    // this step is gone (its state is shared), or not at all.
    template <class Starter>
    explicit WaitForCallback(Starter&& starter) : state(std::make_shared<State>()), done(state->done), Result(state->result) {
        starter(Completion([s = state](TResult value) {
            s->result = std::move(value);
            s->done = true;
        }));
    }
    WaitForCallback(const WaitForCallback&) = delete;
    WaitForCallback& operator=(const WaitForCallback&) = delete;

    // As a step: waits (tested once per frame) while the callback has not come; no wait once it has.
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> h) noexcept {
        waiting.predicate.state = state.get();
        waiting.await_suspend(h);
    }
    void await_resume() const noexcept {}

private:
    struct IsDone {
        const State* state = nullptr;
        bool operator()() const { return state->done; }
    };
    std::shared_ptr<State> state;
    Engine::UntilAwaiter<IsDone> waiting{};

public:
    bool& done;
    TResult& Result;
};

}  // namespace Corvan::Framework
