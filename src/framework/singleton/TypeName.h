// The source name of a type, for naming the objects singletons create.
#pragma once

#include <string>
#include <string_view>

namespace Corvan::Framework {

namespace Detail {
template <class T>
constexpr std::string_view RawTypeName() {
    // "... [with T = Name]" (gcc) or "... [T = Name]" (clang).
    std::string_view f = __PRETTY_FUNCTION__;
    const auto start = f.find("T = ") + 4;
    const auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}
}  // namespace Detail

// "DataManager" for ::DataManager, "Pool" for Corvan::Framework::Pool.
template <class T>
std::string ClassName() {
    std::string_view full = Detail::RawTypeName<T>();
    const auto cut = full.rfind("::");
    return std::string(cut == std::string_view::npos ? full : full.substr(cut + 2));
}

// The dotted full name: "Corvan.Framework.Pool".
template <class T>
std::string FullClassName() {
    std::string name(Detail::RawTypeName<T>());
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

}  // namespace Corvan::Framework
