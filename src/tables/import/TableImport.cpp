/*
 * Fills a TableSet from a Book and writes the set as JSON assets. The import goes on past bad
 * cells and collects messages in one list, shared by reference between the helpers. For each table
 * the settings are read first, then the rows; unused settings can be reported only after the last
 * table has taken its own. WriteAssets does not see that list, so its caller must write only when
 * the list is empty.
 */
#include "tables/import/TableImport.h"

#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "tables/TableAssets.h"
#include "tables/import/CellValue.h"

namespace TableTool {
namespace {

// Takes positions counted from 0 and shows them as a spreadsheet does: row 2, column 1 reads "row
// 3, column B".
std::string Place(const std::string& sheet, std::size_t row, std::size_t column, const std::string& name) {
    return "worksheet " + sheet + ", row " + std::to_string(row + 1) + ", column " + ColumnLetters(column) + " (" + name + "): ";
}

// The column names of a row record, in the order it lists them.
template <class Row>
std::vector<std::string> ColumnNames() {
    std::vector<std::string> names;
    Row row;
    Row::Columns(row, [&](const char* key, auto&&...) { names.emplace_back(key); });
    return names;
}

// The column that holds a table's key: the one whose field, changed, changes the row's key.
template <class Table>
std::string KeyColumn() {
    using Row = typename Table::Row;
    using Key = typename Table::Key;
    // Gives each field of the key's type a new value in turn and asks KeyOf whether the key moved,
    // so no table has to name its key column. Stays empty if none does.
    std::string found;
    Row probe;
    Row::Columns(probe, [&](const char* name, auto& field, auto&&...) {
        // Must be decided at compile time: for a text field, say, the copy into a Key would not
        // compile.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, Key>) {
            const Key before = Table::KeyOf(probe);
            const Key saved = field;
            // Going through long long lets enumeration keys step by one as well as integers.
            field = static_cast<Key>(static_cast<long long>(before) + 1);
            if (found.empty() && Table::KeyOf(probe) != before) found = name;
            // Restored so that the next field is tried on an unchanged row.
            field = saved;
        }
    });
    return found;
}

// Reads the fields of one row from its cells; each cell its column cannot take is an error of its own.
class RowReader {
public:
    // Keeps references only, so the sheet, the column map and the error list must outlive the
    // reader.
    RowReader(const Sheet& sheet, std::size_t row, const std::map<std::string, std::size_t>& columns, std::vector<std::string>& errors)
        : sheet(sheet), row(row), columns(columns), errors(errors) {}

    // Columns calls this once per field it lists; a column without a rule of its own gets Any.
    template <class T>
    void operator()(const char* key, T& field, ColumnRule rule = ColumnRule::Any) const {
        // at would throw on an unknown name, so ImportTable checks that all the columns exist
        // before it makes a reader.
        const std::size_t column = columns.at(key);
        if (std::string why = ReadCell(sheet.At(row, column), field, rule); !why.empty())
            errors.push_back(Place(sheet.name, row, column, key) + why);
    }

private:
    const Sheet& sheet;
    std::size_t row;
    const std::map<std::string, std::size_t>& columns;
    std::vector<std::string>& errors;
};

// The "TableSettings" worksheet: the value cell of each (table, setting), and which were used.
class Settings {
public:
    Settings(const Book& book, std::vector<std::string>& errors) : errors(errors) {
        sheet = book.Find(SettingsSheet);
        // The sheet is optional. Without it rows stays empty, Read finds nothing, and the tables
        // keep the settings they already have.
        if (!sheet) return;
        const std::string names[] = {"table", "setting", "value"};
        for (std::size_t c = 0; c < 3; ++c) {
            // A wrong header is reported, but the rows below are still read by position, so their
            // errors appear in the same run.
            if (sheet->At(0, c) != Cell{Cell::Kind::Text, names[c]})
                errors.push_back(Place(sheet->name, 0, c, names[c]) + "the column names are table, setting, value");
        }
        for (std::size_t r = 1; r < sheet->RowCount(); ++r) {
            const Cell& table = sheet->At(r, 0);
            // Rows without a table name are skipped, which allows blank lines.
            if (table.kind == Cell::Kind::Empty) continue;
            // emplace keeps the first row of a pair. A repeated row is reported here and never
            // enters the map, so ReportUnused does not list it again.
            const auto [it, added] = rows.emplace(std::make_pair(table.text, sheet->At(r, 1).text), r);
            if (!added)
                errors.push_back(Place(sheet->name, r, 1, "setting") + "\"" + sheet->At(r, 1).text + "\" of " + table.text +
                                 " is given twice (first in row " + std::to_string(it->second + 1) + ")");
        }
    }

    // Reads the settings of `table` that the sheet gives into it.
    template <class Table>
    void Read(const std::string& name, Table& table) {
        Table::Settings(table, [&](const char* key, auto& field, ColumnRule rule = ColumnRule::Any) {
            const auto found = rows.find({name, key});
            // A setting the sheet leaves out is no error; the field keeps its value.
            if (found == rows.end()) return;
            // Marked before the value is read, so a bad value is not reported as an unknown
            // setting too.
            used.insert(found->second);
            if (std::string why = ReadCell(sheet->At(found->second, 2), field, rule); !why.empty())
                errors.push_back(Place(sheet->name, found->second, 2, "value") + why);
        });
    }

    // A row no table took: a misspelt table or setting.
    void ReportUnused() {
        // Goes by table and setting name, the order of the map, not by sheet row.
        for (const auto& [key, row] : rows) {
            if (!used.count(row))
                errors.push_back(Place(sheet->name, row, 0, "table") + "no table " + key.first + " has a setting \"" + key.second + "\"");
        }
    }

private:
    const Sheet* sheet = nullptr;
    std::map<std::pair<std::string, std::string>, std::size_t> rows;
    std::set<std::size_t> used;
    std::vector<std::string>& errors;
};

template <class Table>
void ImportTable(const Book& book, Table& table, std::vector<std::string>& errors) {
    using Row = typename Table::Row;
    const Sheet* sheet = book.Find(table.sheetName);
    if (!sheet) {
        errors.push_back("worksheet " + table.sheetName + ": the workbook has no such worksheet");
        return;
    }
    std::map<std::string, std::size_t> columns;
    for (std::size_t c = 0; c < sheet->ColumnCount(0); ++c) {
        const Cell& header = sheet->At(0, c);
        // Columns are found by name, so their order is free and extra ones are ignored. Of two
        // with the same name the first counts.
        if (header.kind != Cell::Kind::Empty) columns.emplace(header.text, c);
    }
    const std::vector<std::string> names = ColumnNames<Row>();
    bool complete = true;
    for (const std::string& name : names) {
        if (columns.count(name)) continue;
        errors.push_back("worksheet " + sheet->name + ", row 1: no column named " + name);
        complete = false;
    }
    // Leaves only after all missing names are listed; reading on would make columns.at throw.
    if (!complete) return;

    // The first column a row type lists decides where the table ends: trailing rows empty there
    // are dropped, whatever else they hold. With 10 rows and that cell empty in the last three,
    // end is 7. An empty cell further up does not end the table; its row is read like any other.
    const std::size_t counting = columns.at(names.front());
    std::size_t end = sheet->RowCount();
    while (end > 1 && sheet->At(end - 1, counting).kind == Cell::Kind::Empty) --end;
    std::map<typename Table::Key, std::size_t> firstRow;
    // The sheet replaces the table's rows and is not merged with them. Clearing waits until the
    // header has passed, so an unusable sheet leaves the old rows alone.
    table.dbs.clear();
    for (std::size_t r = 1; r < end; ++r) {
        Row record;
        const std::size_t before = errors.size();
        Row::Columns(record, RowReader(*sheet, r, columns, errors));
        // A longer list means that some cell failed. The record then holds defaults, perhaps even
        // as its key, and could pass for a duplicate, so it is dropped before the key check.
        if (errors.size() != before) continue;
        const auto key = Table::KeyOf(record);
        // Remembers the first row of each key for the message; a later row with the same key is
        // reported and not added.
        const auto [first, added] = firstRow.emplace(key, r);
        if (!added) {
            const std::string keyColumn = KeyColumn<Table>();
            errors.push_back(Place(sheet->name, r, columns.at(keyColumn), keyColumn) + "key " + TableAsset::detail::WriteField(key) +
                             " is given twice (first in row " + std::to_string(first->second + 1) + ")");
            continue;
        }
        TableAsset::AddRow(table, std::move(record));
    }
    // Runs only for tables that have this method, and only once their rows are in place.
    if constexpr (requires { table.SetAuthoredPrices(); }) table.SetAuthoredPrices();
}

}  // namespace

std::vector<std::string> ImportBook(const Book& book, TableSet& tables) {
    std::vector<std::string> errors;
    Settings settings(book, errors);
    TableSet::ForEach(tables, [&](const char* name, auto& table) {
        settings.Read(name, table);
        ImportTable(book, table, errors);
    });
    settings.ReportUnused();
    return errors;
}

Engine::Outcome<bool> WriteAssets(const TableSet& tables, const std::filesystem::path& folder) {
    using Result = Engine::Outcome<bool>;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Result::Fail(folder.string() + ": " + error.message());
    // All files are first written beside their targets under temporary names and renamed only when
    // the last one is out, so a failed write leaves the existing assets untouched.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> written;  // temporary, final
    std::string failure;
    TableSet::ForEach(tables, [&](const char* name, const auto& table) {
        // ForEach cannot be stopped from here, so the tables after a failure are skipped one by
        // one.
        if (!failure.empty()) return;
        const std::filesystem::path file = folder / (std::string(name) + ".json");
        const std::filesystem::path temporary = folder / (std::string(name) + ".json.new");
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << TableAsset::TableJson(table);
        out.close();
        if (!out) failure = temporary.string() + ": cannot be written";
        // Listed even when its write has just failed, so that the loop below removes the partial
        // file.
        written.emplace_back(temporary, file);
    });
    for (const auto& [temporary, file] : written) {
        // A failed rename sets failure, so the temporaries after it are removed, while files
        // already renamed stay in place.
        if (failure.empty()) {
            std::filesystem::rename(temporary, file, error);
            if (error) failure = file.string() + ": " + error.message();
        } else {
            std::filesystem::remove(temporary, error);
        }
    }
    if (!failure.empty()) return Result::Fail(std::move(failure));
    return Result::Ok(true);
}

}  // namespace TableTool
