// The shipped level list: level texts in play order with one cipher flag for all of them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/level/Level.h"
#include "platform/text/Outcome.h"

struct LevelWapper {
    std::string level;  // the level's text: JSON, or its cipher text in Base64

    // The decoded level (see SaveLoadUtility::GetLevel); nothing, with an error line, for a bad text.
    std::optional<Level> GetLevel(bool useQT) const;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("level", self.level);
    }
};

// Fields in the order they are written to text.
struct LevelListSo {
    std::vector<LevelWapper> WapperList;
    bool useQT = false;  // true: every text is enciphered; false: every text is plain JSON

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("WapperList", self.WapperList);
        v("useQT", self.useQT);
    }

    // The list entry that level number `levelNumber` (1-based) plays: play wraps to the first entry after
    // the last. -1 for an empty list.
    int IndexOfLevel(int levelNumber) const;

    // Reads a list file; the failure names what is wrong (the caller adds the file name).
    static Engine::Outcome<LevelListSo> Load(const std::filesystem::path& file);
    // Writes the list file whole or not at all; false, with an error line, when it cannot.
    bool Save(const std::filesystem::path& file) const;

    // assets/GameLevels/LevelList.json
    static std::filesystem::path ShippedPath();
};
