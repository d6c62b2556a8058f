// Fuzzes the stored player aggregate through ReadGameDataJson: any text gives a record, never a crash,
// and what was read writes out to a text that reads back to the same record without problems.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "playerdata/data/GameDataJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GameDataReadResult first = ReadGameDataJson(text);
    const std::string written = WriteGameDataJson(first.data);
    const GameDataReadResult second = ReadGameDataJson(written);
    if (!second.problems.empty()) std::abort();
    if (WriteGameDataJson(second.data) != written) std::abort();
    return 0;
}
