/*
 * Turns the JSON sound table into SoundPice entries, in file order. LoadSoundList parses the file
 * and hands each element of `pices` to ReadEntry, which resolves clip names through FindClip and
 * optional numbers through ReadNumber, then answers with an empty string or the reason for
 * refusal. A refused entry is logged and skipped while the rest still load.
 */
#include "framework/audio/SoundList.h"

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/text/Json.h"

namespace Corvan::Framework {

namespace {

// The result points into `clips`, so the clip storage must stay in place for as long as the loaded
// list is used.
const Engine::AudioClip* FindClip(std::span<const Engine::AudioClip> clips, const Engine::Json::Value& name) {
    if (!name.is_string()) return nullptr;
    const auto& text = name.get_ref<const std::string&>();
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const Engine::AudioClip& c) { return c.name == text; });
    return it == clips.end() ? nullptr : &*it;
}

// A missing key is a success that leaves `out` untouched, so the caller's default stands; only a
// value of the wrong type fails.
bool ReadNumber(const Engine::Json::Value& entry, const char* key, float& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}

// Fills `pice` from `entry`; the reason when the entry cannot be used.
std::string ReadEntry(std::span<const Engine::AudioClip> clips, const Engine::Json::Value& entry, SoundPice& pice) {
    if (!entry.is_object() || !entry.contains("keyName") || !entry["keyName"].is_string()) return "an entry without a keyName";
    pice.keyName = entry["keyName"].get<std::string>();
    const auto useRandom = entry.find("useRandom");
    // A `useRandom` that is missing or not a boolean counts as false, and the entry then needs a
    // `clip`.
    pice.useRandom = useRandom != entry.end() && useRandom->is_boolean() && useRandom->get<bool>();
    if (pice.useRandom) {
        const auto list = entry.find("randomClips");
        if (list == entry.end() || !list->is_array() || list->empty()) return pice.keyName + ": no randomClips";
        for (const auto& name : *list) {
            const Engine::AudioClip* clip = FindClip(clips, name);
            // One unknown name refuses the whole entry, not just that clip.
            if (!clip) return pice.keyName + ": unknown clip " + name.dump();
            pice.randomClips.push_back(clip);
        }
    } else {
        // A missing `clip` becomes a default value, which is no string, so FindClip answers null
        // for it too.
        pice.clip = FindClip(clips, entry.contains("clip") ? entry["clip"] : Engine::Json::Value());
        if (!pice.clip) return pice.keyName + ": unknown clip " + (entry.contains("clip") ? entry["clip"].dump() : "(none)");
    }
    float type = 0;
    // Checked as a float before the cast, so 1.5 is refused rather than truncated to 1; a missing
    // pitchType stays 0, Normal.
    if (!ReadNumber(entry, "pitchType", type) || (type != 0 && type != 1 && type != 2)) return pice.keyName + ": pitchType is not 0, 1 or 2";
    pice.pitchType = static_cast<PitchType>(static_cast<int>(type));
    if (const auto range = entry.find("randomPictRange"); range != entry.end()) {
        if (!range->is_array() || range->size() != 2 || !(*range)[0].is_number() || !(*range)[1].is_number())
            return pice.keyName + ": randomPictRange is not two numbers";
        pice.randomPictRange[0] = (*range)[0].get<float>();
        pice.randomPictRange[1] = (*range)[1].get<float>();
    }
    if (!ReadNumber(entry, "Volume", pice.Volume)) return pice.keyName + ": Volume is not a number";
    return {};
}

}  // namespace

std::filesystem::path SoundListFile() { return Engine::Assets::Path("Sounds/SoundList.json"); }

SoundList LoadSoundList(std::span<const Engine::AudioClip> clips, const std::filesystem::path& file) {
    SoundList list;
    const auto json = Engine::Json::ParseFile(file);
    if (!json || !json->is_object() || !json->contains("pices") || !(*json)["pices"].is_array()) {
        Engine::Log::Error("SoundList: {}: {}", file.string(), json ? std::string("no \"pices\" array") : json.error);
        return list;
    }
    for (const auto& entry : (*json)["pices"]) {
        // Fresh for each entry, so fields half filled by a refused one never reach the next.
        SoundPice pice;
        if (const std::string why = ReadEntry(clips, entry, pice); !why.empty()) {
            Engine::Log::Error("SoundList: {}: {}", file.string(), why);
            continue;
        }
        list.pices.push_back(std::move(pice));
    }
    return list;
}

}  // namespace Corvan::Framework
