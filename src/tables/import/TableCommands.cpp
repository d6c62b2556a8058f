/*
 * Chains the readers, the table set and the writers into the three commands. Each stage runs only
 * if the one before it reported no problem. Results go to io.out, while problems go through Report
 * to io.err.
 */
#include "tables/import/TableCommands.h"

#include "tables/import/CsvReader.h"
#include "tables/import/TableExport.h"
#include "tables/import/TableImport.h"
#include "tables/import/XlsxReader.h"

namespace TableTool {
namespace {

// Prints the problems one per line, then the closing line. It gives the failing exit code itself,
// so a command can return the call directly.
int Report(const std::vector<std::string>& problems, const std::string& what, const Streams& io) {
    for (const std::string& problem : problems) io.err << problem << '\n';
    io.err << what << '\n';
    return ExitBadInput;
}

}  // namespace

int Import(const std::filesystem::path& source, const std::filesystem::path& outFolder, const Streams& io) {
    // A source that is not a directory, a path that does not exist included, goes to the workbook
    // reader.
    const Engine::Outcome<Book> book = std::filesystem::is_directory(source) ? ReadCsvFolder(source) : ReadXlsx(source);
    if (!book) return Report({book.error}, "nothing written", io);
    TableSet tables;
    // The tables may be partly filled when errors come back, so they must not reach WriteAssets
    // before the list is checked.
    const std::vector<std::string> errors = ImportBook(*book, tables);
    if (!errors.empty()) return Report(errors, std::to_string(errors.size()) + " authoring error(s); nothing written", io);
    if (const Engine::Outcome<bool> written = WriteAssets(tables, outFolder); !written) return Report({written.error}, "nothing written", io);
    int count = 0;
    TableSet::ForEach(tables, [&](const char*, const auto&) { ++count; });
    io.out << "wrote " << count << " tables from " << source.string() << " to " << outFolder.string() << '\n';
    return ExitOk;
}

int Validate(const std::filesystem::path& folder, const Streams& io) {
    TableSet tables;
    std::vector<std::string> problems = tables.Load(folder);
    // Added to the load problems instead of being checked only after a clean load, so one run
    // shows both sorts.
    for (std::string& missing : tables.MissingRows()) problems.push_back(std::move(missing));
    if (!problems.empty()) return Report(problems, folder.string() + ": " + std::to_string(problems.size()) + " problem(s)", io);
    io.out << folder.string() << ": every table is sound\n";
    return ExitOk;
}

int Export(const std::filesystem::path& folder, const std::filesystem::path& xlsx, const std::filesystem::path& csvFolder,
           const Streams& io) {
    TableSet tables;
    // Exporting needs a load without errors but, unlike Validate, does not ask for the rows looked
    // up by fixed keys.
    if (const std::vector<std::string> errors = tables.Load(folder); !errors.empty())
        return Report(errors, "nothing exported", io);
    // Built once, so the workbook and the CSV files hold the same cells.
    const Book book = BookOf(tables);
    if (!xlsx.empty()) {
        // The workbook goes first: if it fails, no CSV is attempted, and if the CSV folder fails,
        // the finished workbook stays.
        if (const Engine::Outcome<bool> written = WriteXlsx(book, xlsx); !written) return Report({written.error}, "", io);
        io.out << "wrote " << xlsx.string() << '\n';
    }
    if (!csvFolder.empty()) {
        if (const Engine::Outcome<bool> written = WriteCsvFolder(book, csvFolder); !written) return Report({written.error}, "", io);
        io.out << "wrote " << csvFolder.string() << '\n';
    }
    return ExitOk;
}

}  // namespace TableTool
