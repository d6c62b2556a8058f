// Fuzzes the open path of the stored preference database: the bytes are written as the data folder's
// prefs.db, which PlayerDataStore opens (checks, rebuilds or moves aside), loads and saves. No input may
// crash, leak or leave the store unable to save.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "playerdata/data/PlayerDataStore.h"

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    // A memory file system where there is one: every save syncs its files, which a disk makes slow.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    Folder() = base / ("busyard-fuzz-prefs-" + std::to_string(::getpid()));
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = Folder();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (!Engine::WriteFileAtomically(folder / "prefs.db", std::string_view(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    Engine::ManualTimeSource machine;
    machine.wallMicros = 1'774'951'200'000'000;
    machine.bootMicros = 3'600'000'000;
    PlayerDataStore store(PlayerDataOptions{folder, &machine, false, 3, 3});
    store.LoadData();
    store.gameData.GameCurrencyPrefs.AddCoin(1);
    if (!store.OnSaveData()) std::abort();
    return 0;
}
