/*
 * Parses CSV text one character at a time and gathers a folder of such files into a Book. The
 * parser is either inside quotes, where commas and line ends are plain text, or outside, where
 * they end a field; endField then stores the text and resets the field state. The folder reader
 * stops at the first file that cannot be read or parsed.
 */
#include "tables/import/CsvReader.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/text/TextFile.h"

namespace TableTool {

Engine::Outcome<Sheet> ReadCsvSheet(std::string_view text, std::string name) {
    using Result = Engine::Outcome<Sheet>;
    // A UTF-8 byte order mark would otherwise become part of the first column name and keep a
    // quote there from opening the field.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Sheet sheet;
    sheet.name = std::move(name);
    std::size_t row = 0, column = 0, line = 1, quoteLine = 0;
    std::string field;
    bool quoted = false;    // the field began with a quote
    bool inQuotes = false;  // inside that quote now
    const auto endField = [&]() -> bool {
        // Checked before Set, which grows the grid without a limit of its own.
        if (row >= MaxSheetRows || column >= MaxSheetColumns) return false;
        // Empty fields are not stored: "a,,b" sets columns 0 and 2, and trailing commas do not
        // widen the row.
        if (!field.empty()) sheet.Set(row, column, Cell{Cell::Kind::Text, field});
        field.clear();
        quoted = false;
        return true;
    };
    const auto tooLarge = [&] {
        return Result::Fail("line " + std::to_string(line) + ": past the " + std::to_string(MaxSheetRows) + " rows or " +
                            std::to_string(MaxSheetColumns) + " columns a table may have");
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            // The doubled quote must be tested first, or its first half would close the field. The
            // extra step skips the second half.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                // Line ends inside quotes count for messages but do not start a new sheet row.
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == ',') {
            if (!endField()) return tooLarge();
            // A carriage return ends the row only when a line feed follows, and both are consumed
            // together.
            ++column;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r') ++i;
            if (!endField()) return tooLarge();
            ++row;
            ++line;
            // A quote opens a field only at its very start; in ab"c it is kept as text.
            column = 0;
        } else if (c == '"' && field.empty() && !quoted) {
            quoted = inQuotes = true;
            // Kept apart from line, which has moved on to the end of the text by the time an
            // unclosed quote is noticed.
            quoteLine = line;
        } else if (quoted) {
            return Result::Fail("line " + std::to_string(line) + ": text after a closing quote");
        } else {
            field += c;
        }
    }
    if (inQuotes) return Result::Fail("line " + std::to_string(quoteLine) + ": a quote that is never closed");
    // The last field has no separator after it. When the text ends in a line break this field is
    // empty and adds no row.
    if (!endField()) return tooLarge();
    return Result::Ok(std::move(sheet));
}

Engine::Outcome<Book> ReadCsvFolder(const std::filesystem::path& folder) {
    using Result = Engine::Outcome<Book>;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return Result::Fail(folder.string() + ": " + error.message());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries) {
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting gives the same sheet order on each run.
    std::sort(files.begin(), files.end());
    Book book;
    for (const std::filesystem::path& file : files) {
        Engine::Outcome<std::string> text = Engine::ReadTextFile(file);
        if (!text) return Result::Fail(file.string() + ": " + text.error);
        Engine::Outcome<Sheet> sheet = ReadCsvSheet(*text, file.stem().string());
        if (!sheet) return Result::Fail(file.string() + ": " + sheet.error);
        book.sheets.push_back(std::move(*sheet));
    }
    return Result::Ok(std::move(book));
}

}  // namespace TableTool
