// Small shared tools: shuffling, shared wait steps, time and number formatting, ring points, node walks.
#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/clock/DateTime.h"
#include "platform/core/Random.h"
#include "platform/coroutine/Task.h"

namespace Engine {
class Node;
}

namespace Corvan::Framework {

class Helper {
public:
    // In place, from the end (Fisher-Yates) with the engine's shared generator; draws count - 1 numbers,
    // none for 0 or 1 elements.
    template <class List>
    static void Shuffle(List& list) {
        using std::swap;
        for (auto n = static_cast<int>(std::size(list)); n >= 2; --n) {
            const int j = Engine::Random::Range(0, n);
            swap(list[static_cast<std::size_t>(n - 1)], list[static_cast<std::size_t>(j)]);
        }
    }

    // A wait of that many seconds of game time, made once per distinct value and shared afterwards.
    static Engine::WaitAwaiter& Wait(float seconds);
    // The same in real time, unaffected by the time scale.
    static Engine::WaitAwaiter& WaitRealTime(float seconds);

    // "hh:mm:ss" from an hour (either sign) on, else "mm:ss"; fields truncate toward zero and keep the sign.
    static std::string FormatTimer(std::int64_t seconds);
    // At least two digits, a minus sign in front of a negative value: the timers' "{0:00}" field.
    static std::string TwoDigits(std::int64_t value);
    // Rounded to a whole number, with "." between groups of three digits: 1234567 gives "1.234.567".
    static std::string FormatCurrency2(double number);

    // A uniformly random direction times a radius drawn uniformly from inner .. outer.
    static glm::vec2 GetRandomPos(float inner, float outer);

    // Whole seconds of the span, fractions dropped (toward zero); clamped to the range of int.
    template <class Rep, class Period>
    static int GetSecondFromTimeSpan(std::chrono::duration<Rep, Period> span) {
        const auto seconds = std::chrono::duration_cast<std::chrono::duration<long double>>(span).count();
        constexpr long double lowest = std::numeric_limits<int>::lowest();
        constexpr long double highest = std::numeric_limits<int>::max();
        return static_cast<int>(seconds < lowest ? lowest : seconds > highest ? highest : seconds);
    }

    // Seconds from the given local time to the next midnight: 1 at 23:59:59, 86400 at 00:00:00.
    static int GetTheRestOfTheDay(const Engine::DateTime& time);

    // Every descendant of the node in depth-first pre-order; empty for no node.
    static std::vector<Engine::Node*> GetAllTransforms(const Engine::Node* node);

private:
    static Engine::WaitAwaiter& SharedWait(std::unordered_map<float, Engine::WaitAwaiter>& cache,
                                           Engine::WaitCondition::Kind kind, float seconds);

    static inline std::unordered_map<float, Engine::WaitAwaiter> dicWait;
    static inline std::unordered_map<float, Engine::WaitAwaiter> dicWaitRealTime;
};

}  // namespace Corvan::Framework
