// Level texts in and out: decoding (JSON, optionally enciphered), the text forms of positions and
// rotations, and level entries made from buses and garages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board/level/Level.h"
#include "platform/text/Outcome.h"

class SaveLoadUtility {
public:
    // The level of `content`, deciphered first with the pass phrase of GameSetting when `useQT`. Nothing,
    // with an error line giving the reason, when the text is not a sound level: the board must then not
    // lay out anything.
    static std::optional<Level> GetLevel(std::string_view content, bool useQT);
    // The same, quiet, with the reason for tools.
    static Engine::Outcome<Level> DecodeLevel(std::string_view content, bool useQT);
    // A level that GetLevel accepts back: compact JSON, enciphered when `useQT`. Fails only on a cipher error.
    static Engine::Outcome<std::string> EncodeLevel(const Level& level, bool useQT);

    // "1.50,0.00,-3.25": the first three (four) comma-separated fields as numbers, further fields ignored.
    // Nothing when a field is missing or not a finite number. Rotations are not normalised.
    static std::optional<glm::vec3> GetPosition(std::string_view text);
    static std::optional<glm::quat> GetRotation(std::string_view text);
    // Every component with two decimals and a point, joined by ","; rotations as x,y,z,w.
    static std::string PositionToString(glm::vec3 position);
    static std::string RotationToString(glm::quat rotation);

    // A bus entry: its template's CarTypeIndex and its colour, at its local position and rotation.
    static CarSaveData GetCarSaveData(int carTypeIndex, int colorIndex, glm::vec3 localPosition, glm::quat localRotation);
    // A garage entry: its queued bus types and colours in release order.
    static CarSaveData GetCarSaveData(std::vector<int> carIndexList, std::vector<int> colorList, glm::vec3 localPosition,
                                      glm::quat localRotation);
};
