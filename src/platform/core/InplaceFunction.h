// A move-only callable kept inside the object (no heap), for callbacks stored on hot paths.
//
//   Engine::InplaceFunction<void(int), 32> f = [this](int v) { total += v; };
//   f(3);
//
// A callable whose captures do not fit in `Capacity` bytes is a compile error; capture a pointer to the
// state instead. Empty std::function objects and null function pointers make an empty InplaceFunction.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature, std::size_t Capacity = 32>
class InplaceFunction;

template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
public:
    static constexpr std::size_t kCapacity = Capacity;

    InplaceFunction() noexcept = default;
    InplaceFunction(std::nullptr_t) noexcept {}  // NOLINT: implicit like std::function

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InplaceFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InplaceFunction(F&& f) {  // NOLINT: implicit like std::function
        Emplace<D>(std::forward<F>(f));
    }

    InplaceFunction(InplaceFunction&& other) noexcept { TakeFrom(other); }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InplaceFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InplaceFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InplaceFunction& operator=(F&& f) {
        Reset();
        Emplace<D>(std::forward<F>(f));
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops != nullptr; }

    // Calls the stored callable; calling an empty InplaceFunction is a programming error.
    R operator()(Args... args) const { return ops->invoke(storage, std::forward<Args>(args)...); }

    void Reset() noexcept {
        if (ops) {
            ops->destroy(storage);
            ops = nullptr;
        }
    }

private:
    struct Ops {
        R (*invoke)(void* self, Args&&... args);
        void (*relocate)(void* to, void* from) noexcept;  // move-constructs at `to`, destroys `from`
        void (*destroy)(void* self) noexcept;
    };

    template <class F>
    static constexpr Ops kOpsFor{
        [](void* self, Args&&... args) -> R { return (*static_cast<F*>(self))(std::forward<Args>(args)...); },
        [](void* to, void* from) noexcept {
            ::new (to) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        },
        [](void* self) noexcept { static_cast<F*>(self)->~F(); },
    };

    template <class D, class F>
    void Emplace(F&& f) {
        static_assert(sizeof(D) <= Capacity,
                      "InplaceFunction: the callable captures more than Capacity bytes; capture a pointer instead");
        static_assert(alignof(D) <= alignof(void*), "InplaceFunction: the callable needs more than pointer alignment");
        static_assert(std::is_nothrow_move_constructible_v<D>, "InplaceFunction: the callable must move without throwing");
        if constexpr (std::is_constructible_v<bool, const D&>) {
            if (!static_cast<bool>(f)) return;  // an empty std::function or a null function pointer
        }
        ::new (static_cast<void*>(storage)) D(std::forward<F>(f));
        ops = &kOpsFor<D>;
    }

    void TakeFrom(InplaceFunction& other) noexcept {
        if (!other.ops) return;
        other.ops->relocate(storage, other.storage);
        ops = std::exchange(other.ops, nullptr);
    }

    alignas(void*) mutable std::byte storage[Capacity];
    const Ops* ops = nullptr;
};

}  // namespace Engine
