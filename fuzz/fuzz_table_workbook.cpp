// Fuzzes the tables tool's worksheet readers: any bytes are read as an .xlsx workbook (when they open
// like a zip) or as one CSV worksheet, and every book read goes through the import's cell rules. Each
// either gives tables or refuses with a message; nothing crashes or reads out of bounds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "tables/import/CsvReader.h"
#include "tables/import/TableImport.h"
#include "tables/import/XlsxReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    return 0;
}

namespace {

// Every error of an import says something.
void Import(const TableTool::Book& book) {
    TableSet tables;
    for (const std::string& error : TableTool::ImportBook(book, tables)) {
        if (error.empty()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("PK")) {
        const Engine::Outcome<TableTool::Book> book = TableTool::ReadXlsxBytes(bytes);
        if (book) Import(*book);
        else if (book.error.empty()) std::abort();
    } else if (Engine::Outcome<TableTool::Sheet> sheet = TableTool::ReadCsvSheet(bytes, "DB_Shop")) {
        Import(TableTool::Book{{std::move(*sheet)}});
    }
    return 0;
}
