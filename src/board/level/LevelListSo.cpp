// Reading and writing the level list file.
#include "board/level/LevelListSo.h"

#include <cstdint>

#include "board/level/SaveLoadUtility.h"
#include "platform/core/Assets.h"
#include "platform/storage/AtomicFile.h"
#include "platform/text/JsonRecord.h"

// An entry doesn't know whether it is enciphered, so the caller must pass the useQT flag of the
// list it came from.
std::optional<Level> LevelWapper::GetLevel(bool useQT) const { return SaveLoadUtility::GetLevel(level, useQT); }

int LevelListSo::IndexOfLevel(int levelNumber) const {
    // In 64 bits: levelNumber - 1 does not fit an int for the lowest level number.
    const auto count = static_cast<std::int64_t>(WapperList.size());
    // Must come before the remainder below, which would otherwise divide by zero.
    if (count == 0) return -1;
    // With 10 entries, level 11 gives 10 % 10 = 0, the first entry. Level 0 gives -1, since the
    // remainder keeps the sign of its left side, and the next line lifts it to 9.
    const std::int64_t index = (static_cast<std::int64_t>(levelNumber) - 1) % count;
    return static_cast<int>(index < 0 ? index + count : index);
}

Engine::Outcome<LevelListSo> LevelListSo::Load(const std::filesystem::path& file) {
    Engine::Outcome<Engine::Json::Value> json = Engine::Json::ParseFile(file);
    if (!json) return Engine::Outcome<LevelListSo>::Fail(std::move(json.error));
    return Engine::Json::ReadStrict<LevelListSo>(*json);
}

bool LevelListSo::Save(const std::filesystem::path& file) const {
    // Indented by two spaces and closed with a newline.
    return Engine::WriteFileAtomically(file, Engine::Json::WriteText(*this, 2) + "\n");
}

std::filesystem::path LevelListSo::ShippedPath() { return Engine::Assets::Path("GameLevels/LevelList.json"); }
