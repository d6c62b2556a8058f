// Decoding and encoding level texts, and making level entries.
#include "board/level/SaveLoadUtility.h"

#include <fmt/format.h>

#include "board/level/BusType.h"
#include "board/level/GameSetting.h"
#include "board/level/LevelJson.h"
#include "board/level/LevelLimits.h"
#include "board/level/QT.h"
#include "platform/core/Log.h"
#include "platform/text/Excerpt.h"

namespace {

// What the board relies on when it lays a level out: the level is within LevelLimits, each entry's buses
// have a type and a colour each, a bus entry holds exactly one bus, every type names a bus template, and
// p and r parse. Colour indices are left to the colour theme, which reports its own errors.
std::string FindStructureProblem(const Level& level) {
    // Stops at the first problem and returns it as text; an empty string means the level is sound.
    // Indices are zero-based, so a second entry with two types and one colour gives "VD[1]: 2 bus
    // types but 1 colours".
    for (size_t i = 0; i < level.VD.size(); ++i) {
        const CarSaveData& entry = level.VD[i];
        if (entry.t.size() != entry.c.size())
            return fmt::format("VD[{}]: {} bus types but {} colours", i, entry.t.size(), entry.c.size());
        // The sizes are known to be equal by now, so testing t alone also settles that there is
        // exactly one colour. A garage entry (g true) may hold any number as far as this check
        // goes.
        if (!entry.g && entry.t.size() != 1)
            return fmt::format("VD[{}]: a bus entry holds {} buses instead of one", i, entry.t.size());
        for (const int type : entry.t)
            if (!IsBusType(type)) return fmt::format("VD[{}]: no bus type {}", i, type);
        // p and r stay text in the entry and are parsed on demand; "1.50,0.00" is refused here
        // because its third field is missing.
        if (!entry.GetPosition()) return fmt::format("VD[{}]: position {} is not x,y,z", i, Engine::Strings::Quote(entry.p));
        if (!entry.GetQuaternion()) return fmt::format("VD[{}]: rotation {} is not x,y,z,w", i, Engine::Strings::Quote(entry.r));
    }
    return FindLimitProblem(level);
}

}  // namespace

Engine::Outcome<Level> SaveLoadUtility::DecodeLevel(std::string_view content, bool useQT) {
    // The limit is measured on the text as received, so an oversized one costs neither a decipher
    // nor a parse. Base64 adds about a third, so an enciphered level reaches the limit with less
    // JSON than a plain one.
    if (content.size() > LevelLimits::MaxTextBytes)
        return Engine::Outcome<Level>::Fail(
            fmt::format("the level text is {} bytes (at most {})", content.size(), LevelLimits::MaxTextBytes));
    std::string plain;
    if (useQT) {
        Engine::Outcome<std::string> deciphered = QT::DeCrypt(content, GameSetting::pass());
        if (!deciphered) return Engine::Outcome<Level>::Fail(std::move(deciphered.error));
        plain = std::move(*deciphered);
    } else {
        plain = content;
    }
    Engine::Outcome<Engine::Json::Value> json = Engine::Json::Parse(plain);
    if (!json) return Engine::Outcome<Level>::Fail(std::move(json.error));
    Engine::Outcome<Level> level = LevelFromJson(*json);
    if (!level) return level;
    // Comes last because it needs the built level; the rules here concern how fields fit together,
    // not whether the JSON reads.
    if (std::string problem = FindStructureProblem(*level); !problem.empty())
        return Engine::Outcome<Level>::Fail(std::move(problem));
    return level;
}

std::optional<Level> SaveLoadUtility::GetLevel(std::string_view content, bool useQT) {
    Engine::Outcome<Level> level = DecodeLevel(content, useQT);
    if (!level) Engine::Log::Error("Level text rejected: {}", level.error);
    return std::move(level.value);
}

Engine::Outcome<std::string> SaveLoadUtility::EncodeLevel(const Level& level, bool useQT) {
    std::string json = ToText(level);
    if (!useQT) return Engine::Outcome<std::string>::Ok(std::move(json));
    return QT::EnCrypt(json, GameSetting::pass());
}

CarSaveData SaveLoadUtility::GetCarSaveData(int carTypeIndex, int colorIndex, glm::vec3 localPosition,
                                            glm::quat localRotation) {
    CarSaveData entry;
    // One type, one colour and g false is the only shape FindStructureProblem accepts for a bus.
    entry.t = {carTypeIndex};
    entry.c = {colorIndex};
    entry.g = false;
    // The text keeps two decimals: an x of 1.234 is stored as "1.23", and the finer digits are
    // gone when the entry is read back.
    entry.p = PositionToString(localPosition);
    entry.r = RotationToString(localRotation);
    return entry;
}

CarSaveData SaveLoadUtility::GetCarSaveData(std::vector<int> carIndexList, std::vector<int> colorList,
                                            glm::vec3 localPosition, glm::quat localRotation) {
    CarSaveData entry;
    // Type i belongs with colour i, so the caller must pass lists of equal length; DecodeLevel
    // refuses the entry otherwise.
    entry.t = std::move(carIndexList);
    entry.c = std::move(colorList);
    entry.g = true;
    entry.p = PositionToString(localPosition);
    entry.r = RotationToString(localRotation);
    return entry;
}
