// Fuzzes the table asset reader with every table's row shape: any text gives a table or a reason, never
// a crash, and a table read writes out to a text that reads back and writes out the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "tables/TableAssets.h"
#include "tables/TableSet.h"

namespace {

template <class Table>
void RoundTrip(std::string_view text) {
    const Engine::Outcome<Table> first = TableAsset::ReadTable<Table>(text);
    if (!first) {
        if (first.error.empty()) std::abort();
        return;
    }
    const std::string written = TableAsset::TableJson(*first);
    const Engine::Outcome<Table> second = TableAsset::ReadTable<Table>(written);
    if (!second || TableAsset::TableJson(*second) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TableSet tables;
    TableSet::ForEach(tables, [&](const char*, auto& table) { RoundTrip<std::remove_cvref_t<decltype(table)>>(text); });
    return 0;
}
