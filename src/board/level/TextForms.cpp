// The two-decimal text forms of positions and rotations.
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "board/level/LotGeometry.h"
#include "board/level/SaveLoadUtility.h"

namespace {

// A number as the level files write it: optional blanks and sign around a decimal or exponent form.
std::optional<float> ParseNumber(std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
    if (field.size() > 1 && field.front() == '+' && field[1] != '-') field.remove_prefix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || ec != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <size_t N>
std::optional<std::array<float, N>> ParseFields(std::string_view text) {
    std::array<float, N> values{};
    for (size_t i = 0; i < N; ++i) {
        const size_t comma = text.find(',');
        if (i + 1 < N && comma == std::string_view::npos) return std::nullopt;
        std::optional<float> value = ParseNumber(text.substr(0, comma));
        if (!value) return std::nullopt;
        values[i] = *value;
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return values;
}

// Two decimals, halves rounded away from zero, and one spelling of zero: small negatives give "0.00",
// not "-0.00", which keeps level files diff-friendly.
std::string Fixed2(float value) {
    // A float's distance from a true half is far above the error of the double product, so exact halves
    // (0.125) round away from zero and everything else to the nearest hundredth.
    const double hundredths = std::round(static_cast<double>(value) * 100.0);
    if (!std::isfinite(hundredths) || std::fabs(hundredths) > 1e15) return fmt::format("{:.2f}", value);
    const auto n = static_cast<long long>(hundredths);
    const long long magnitude = n < 0 ? -n : n;
    return fmt::format("{}{}.{:02}", n < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}

}  // namespace

std::optional<glm::vec3> SaveLoadUtility::GetPosition(std::string_view text) {
    const auto v = ParseFields<3>(text);
    if (!v) return std::nullopt;
    return glm::vec3((*v)[0], (*v)[1], (*v)[2]);
}

std::optional<glm::quat> SaveLoadUtility::GetRotation(std::string_view text) {
    const auto v = ParseFields<4>(text);
    if (!v) return std::nullopt;
    return glm::quat((*v)[3], (*v)[0], (*v)[1], (*v)[2]);
}

std::string SaveLoadUtility::PositionToString(glm::vec3 position) {
    return fmt::format("{},{},{}", Fixed2(position.x), Fixed2(position.y), Fixed2(position.z));
}

std::string SaveLoadUtility::RotationToString(glm::quat rotation) {
    return fmt::format("{},{},{},{}", Fixed2(rotation.x), Fixed2(rotation.y), Fixed2(rotation.z), Fixed2(rotation.w));
}

std::optional<glm::vec3> CarSaveData::GetPosition() const { return SaveLoadUtility::GetPosition(p); }

std::optional<glm::quat> CarSaveData::GetQuaternion() const {
    std::optional<glm::quat> rotation = SaveLoadUtility::GetRotation(r);
    // Two decimals leave a unit quaternion slightly off unit length, which would scale the bus a little.
    // One further off is no rotation of a bus: validation refuses it rather than guess here.
    if (rotation && std::abs(glm::length(*rotation) - 1.0f) <= LotGeometry::Tolerance) *rotation = glm::normalize(*rotation);
    return rotation;
}
