// A value or the reason there is none: what decoders of outside input return instead of throwing.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine {

template <class T>
struct Outcome {
    std::optional<T> value;
    std::string error;  // empty exactly when value is set

    static Outcome Ok(T v) { return Outcome{std::optional<T>(std::move(v)), {}}; }
    static Outcome Fail(std::string why) { return Outcome{std::nullopt, std::move(why)}; }

    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    T& operator*() { return *value; }
    const T* operator->() const { return &*value; }
    T* operator->() { return &*value; }
};

}  // namespace Engine
