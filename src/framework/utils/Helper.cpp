// Helper's shared waits, formatting, random ring points and node walk.
#include "framework/utils/Helper.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace Corvan::Framework {

namespace {

// At least two digits, the sign in front: -5 gives "-05", 125 gives "125".
void AppendDescendants(const Engine::Node& node, std::vector<Engine::Node*>& out) {
    for (const auto& child : node.Children()) {
        out.push_back(child.get());
        AppendDescendants(*child, out);
    }
}

}  // namespace

Engine::WaitAwaiter& Helper::SharedWait(std::unordered_map<float, Engine::WaitAwaiter>& cache,
                                        Engine::WaitCondition::Kind kind, float seconds) {
    // A NaN key never matches itself and would add an entry per call.
    if (std::isnan(seconds)) {
        Engine::Log::Warning("Helper wait of NaN seconds; waiting 0 instead");
        seconds = 0;
    }
    auto [it, added] = cache.try_emplace(seconds);
    if (added) it->second.condition = {kind, seconds, nullptr, nullptr};
    return it->second;
}

Engine::WaitAwaiter& Helper::Wait(float seconds) {
    return SharedWait(dicWait, Engine::WaitCondition::Kind::GameSeconds, seconds);
}

Engine::WaitAwaiter& Helper::WaitRealTime(float seconds) {
    return SharedWait(dicWaitRealTime, Engine::WaitCondition::Kind::RealSeconds, seconds);
}

std::string Helper::TwoDigits(std::int64_t value) {
    return fmt::format("{}{:02}", value < 0 ? "-" : "", value < 0 ? -static_cast<std::uint64_t>(value) : value);
}

std::string Helper::FormatTimer(std::int64_t seconds) {
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t rest = seconds % 60;
    if (seconds >= 3600 || seconds <= -3600)
        return TwoDigits(seconds / 3600) + ":" + TwoDigits(minutes) + ":" + TwoDigits(rest);
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

std::string Helper::FormatCurrency2(double number) {
    // Beyond this a double no longer holds whole numbers exactly, and llround would overflow.
    constexpr double largest = 9.0e15;
    if (!std::isfinite(number) || std::abs(number) > largest) {
        Engine::Log::Warning("FormatCurrency2 got {}; showing 0", number);
        return "0";
    }
    const long long whole = std::llround(number);
    const std::string digits = std::to_string(std::llabs(whole));
    std::string text = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += '.';
        text += digits[i];
    }
    return text;
}

glm::vec2 Helper::GetRandomPos(float inner, float outer) {
    // A point inside the unit circle (not its centre, which has no direction), normalised.
    glm::vec2 p;
    float lengthSquared;
    do {
        p = {Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f)};
        lengthSquared = p.x * p.x + p.y * p.y;
    } while (lengthSquared > 1.0f || lengthSquared == 0.0f);
    return p / std::sqrt(lengthSquared) * Engine::Random::Range(inner, outer);
}

int Helper::GetTheRestOfTheDay(const Engine::DateTime& time) {
    return 86400 - (time.Hour() * 3600 + time.Minute() * 60 + time.Second());
}

std::vector<Engine::Node*> Helper::GetAllTransforms(const Engine::Node* node) {
    std::vector<Engine::Node*> out;
    if (node) AppendDescendants(*node, out);
    return out;
}

}  // namespace Corvan::Framework
