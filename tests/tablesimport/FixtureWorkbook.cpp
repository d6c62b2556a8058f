/*
 * Turns rows held in memory into real .xlsx files through libxlsxwriter and provides emptied
 * folders to put them in. The type each cell holds decides which library call writes it, and the
 * file is completed when the workbook is closed. A failed assertion here marks the test as failed
 * but returns only from the writing function, so the calling test runs on.
 */
#include "FixtureWorkbook.h"

#include <xlsxwriter.h>


#include <gtest/gtest.h>

namespace TableTool::Fixture {

void WriteWorkbook(const std::filesystem::path& file, const std::vector<SheetRows>& sheets, Strings strings) {
    std::string tmp = ::testing::TempDir();
    lxw_workbook_options options{};
    // In constant-memory mode the library writes texts into the cells and flushes each row once a
    // later one begins, so cells must be written row by row, as the loops below do.
    options.constant_memory = strings == Strings::Inline ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = tmp.data();
    lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
    ASSERT_NE(book, nullptr) << file;
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    for (const SheetRows& sheet : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.c_str());
        ASSERT_NE(ws, nullptr) << sheet.name;
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
                const auto row = static_cast<lxw_row_t>(r);
                const auto col = static_cast<lxw_col_t>(c);
                const Value& v = sheet.rows[r][c];
                // An empty cell (monostate) matches no branch and is not written, yet still takes
                // up its column.
                if (const auto* text = std::get_if<std::string>(&v)) worksheet_write_string(ws, row, col, text->c_str(), nullptr);
                else if (const auto* number = std::get_if<double>(&v)) worksheet_write_number(ws, row, col, *number, nullptr);
                else if (const auto* flag = std::get_if<bool>(&v)) worksheet_write_boolean(ws, row, col, *flag, nullptr);
                else if (const auto* formula = std::get_if<Formula>(&v))
                    worksheet_write_formula_str(ws, row, col, formula->formula.c_str(), nullptr, formula->result.c_str());
                else if (const auto* rich = std::get_if<RichText>(&v)) {
                    lxw_rich_string_tuple first{nullptr, const_cast<char*>(rich->first.c_str())};
                    lxw_rich_string_tuple second{bold, const_cast<char*>(rich->second.c_str())};
                    // The library finds the end of the runs by the closing null pointer.
                    lxw_rich_string_tuple* runs[] = {&first, &second, nullptr};
                    worksheet_write_rich_string(ws, row, col, runs, nullptr);
                }
            }
        }
    }
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR) << file;
}

std::filesystem::path FreshFolder(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / name;
    // Leftovers of an earlier run go first; a folder that does not exist yet is no error.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace TableTool::Fixture
