// Reading and writing the level list file.
#include "board/level/LevelListSo.h"

#include <cstdint>

#include "board/level/SaveLoadUtility.h"
#include "platform/core/Assets.h"
#include "platform/storage/AtomicFile.h"
#include "platform/text/JsonFields.h"

using Engine::Json::FieldReader;
using Engine::Json::Value;

std::optional<Level> LevelWapper::GetLevel(bool useQT) const { return SaveLoadUtility::GetLevel(level, useQT); }

int LevelListSo::IndexOfLevel(int levelNumber) const {
    // In 64 bits: levelNumber - 1 does not fit an int for the lowest level number.
    const auto count = static_cast<std::int64_t>(WapperList.size());
    if (count == 0) return -1;
    const std::int64_t index = (static_cast<std::int64_t>(levelNumber) - 1) % count;
    return static_cast<int>(index < 0 ? index + count : index);
}

Engine::Outcome<LevelListSo> LevelListSo::Load(const std::filesystem::path& file) {
    Engine::Outcome<Value> json = Engine::Json::ParseFile(file);
    if (!json) return Engine::Outcome<LevelListSo>::Fail(std::move(json.error));
    LevelListSo list;
    std::string error;
    FieldReader fields(*json, "", error);
    fields.ReadArray("WapperList", [&](const Value& element, const std::string& path) {
        LevelWapper wrapper;
        FieldReader(element, path, error).Read("level", wrapper.level);
        list.WapperList.push_back(std::move(wrapper));
    });
    fields.Read("useQT", list.useQT);
    if (!error.empty()) return Engine::Outcome<LevelListSo>::Fail(std::move(error));
    return Engine::Outcome<LevelListSo>::Ok(std::move(list));
}

bool LevelListSo::Save(const std::filesystem::path& file) const {
    Value entries = Value::array();
    for (const LevelWapper& wrapper : WapperList) entries.push_back(Value{{"level", wrapper.level}});
    Value json = Value::object();
    json["WapperList"] = std::move(entries);
    json["useQT"] = useQT;
    return Engine::WriteFileAtomically(file, json.dump(2, ' ', false, Value::error_handler_t::replace) + "\n");
}

std::filesystem::path LevelListSo::ShippedPath() { return Engine::Assets::Path("GameLevels/LevelList.json"); }
