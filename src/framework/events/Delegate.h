// A copyable, allocation-free callback that compares equal when it calls the same method on the same object.
#pragma once

#include <cstring>
#include <type_traits>

namespace Corvan::Framework {

namespace Detail {
// How a payload value travels to a listener: scalars by value, everything else by const reference, so a
// dispatch to many listeners copies nothing.
template <class T>
using Param = std::conditional_t<std::is_reference_v<T> || std::is_scalar_v<T>, T, const T&>;
}  // namespace Detail

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
    // A method of an object; the object must outlive every call.
    template <class Obj, class Cls, class... P>
        requires std::is_convertible_v<Obj*, Cls*> && std::is_invocable_v<void (Cls::*)(P...), Cls*, Detail::Param<Args>...>
    Delegate(Obj* object, void (Cls::*method)(P...))
        : Delegate(static_cast<const Cls*>(object), method, &CallMethod<Cls, decltype(method)>) {}

    template <class Obj, class Cls, class... P>
        requires std::is_convertible_v<const Obj*, const Cls*> &&
                 std::is_invocable_v<void (Cls::*)(P...) const, const Cls*, Detail::Param<Args>...>
    Delegate(const Obj* object, void (Cls::*method)(P...) const)
        : Delegate(static_cast<const Cls*>(object), method, &CallConstMethod<Cls, decltype(method)>) {}

    // A free function; a captureless lambda passes as one with a leading +.
    template <class... P>
        requires std::is_invocable_v<void (*)(P...), Detail::Param<Args>...>
    Delegate(void (*function)(P...)) : Delegate(nullptr, function, &CallFunction<decltype(function)>) {}

    void operator()(Detail::Param<Args>... args) const { thunk(*this, args...); }

    // Same target object, same method (or function), same call shape.
    bool operator==(const Delegate&) const = default;

private:
    using Thunk = void (*)(const Delegate&, Detail::Param<Args>...);

    // Room for any pointer to member function on the Itanium ABI (pointer plus this-adjustment).
    static constexpr std::size_t targetSize = 2 * sizeof(void*);

    template <class Target>
    Delegate(const void* object, Target target, Thunk thunk) : object(object), thunk(thunk) {
        static_assert(sizeof(Target) <= targetSize, "method pointer does not fit a Delegate");
        static_assert(std::is_trivially_copyable_v<Target>);
        std::memcpy(this->target, &target, sizeof(Target));
    }

    template <class Target>
    Target Load() const {
        Target t;
        std::memcpy(&t, target, sizeof(Target));
        return t;
    }

    template <class Cls, class Method>
    static void CallMethod(const Delegate& d, Detail::Param<Args>... args) {
        // The object was passed in non-const; the pointer is only held as const.
        auto* self = const_cast<Cls*>(static_cast<const Cls*>(d.object));
        (self->*d.Load<Method>())(args...);
    }

    template <class Cls, class Method>
    static void CallConstMethod(const Delegate& d, Detail::Param<Args>... args) {
        (static_cast<const Cls*>(d.object)->*d.Load<Method>())(args...);
    }

    template <class Function>
    static void CallFunction(const Delegate& d, Detail::Param<Args>... args) {
        d.Load<Function>()(args...);
    }

    const void* object;
    unsigned char target[targetSize] {};
    Thunk thunk;
};

}  // namespace Corvan::Framework
