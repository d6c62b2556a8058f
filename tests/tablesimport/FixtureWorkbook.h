// Fixture workbooks written with libxlsxwriter, as a spreadsheet program would save them.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace TableTool::Fixture {

// A formula with the result the spreadsheet program cached for it.
struct Formula {
    std::string formula;
    std::string result;
};
// A text of two runs in different fonts: stored as rich text, read as one text.
struct RichText {
    std::string first;
    std::string second;
};

using Value = std::variant<std::monostate, std::string, double, bool, Formula, RichText>;
using Row = std::vector<Value>;

struct SheetRows {
    std::string name;
    std::vector<Row> rows;
};

enum class Strings { Shared, Inline };

// Writes the sheets in order; Inline writes texts into the cells instead of the shared string table.
void WriteWorkbook(const std::filesystem::path& file, const std::vector<SheetRows>& sheets, Strings strings = Strings::Shared);

// A fresh folder under the test temp folder.
std::filesystem::path FreshFolder(const std::string& name);

}  // namespace TableTool::Fixture
