// Fuzzes level texts through SaveLoadUtility::GetLevel with both cipher flags. The input is read as a
// plain text, as a cipher text, and enciphered first, so that the JSON reader sees it behind the cipher
// too; a decoded level must encode and decode back to itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/level/GameSetting.h"
#include "board/level/LevelJson.h"
#include "board/level/QT.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Level> plain = SaveLoadUtility::GetLevel(text, false);
    SaveLoadUtility::GetLevel(text, true);

    const Engine::Outcome<std::string> cipher = QT::EnCrypt(text, GameSetting::pass());
    if (!cipher) std::abort();  // the shipped pass phrase always enciphers
    const std::optional<Level> deciphered = SaveLoadUtility::GetLevel(*cipher, true);
    if (plain.has_value() != deciphered.has_value()) std::abort();

    if (plain) {
        const auto again = SaveLoadUtility::GetLevel(ToText(*plain), false);
        if (!again || ToText(*again) != ToText(*plain)) std::abort();
    }
    return 0;
}
