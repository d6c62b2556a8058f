/*
 * Turns the bytes of an .xlsx workbook into a Book of worksheets and cells. ReadXlsxBytes opens
 * the zip through Archive, follows the relationship parts from the package root to the workbook
 * part and from there to the shared strings and worksheets, and runs each XML part through its own
 * XmlHandler. The shared strings have to be read before any worksheet, because a cell of type "s"
 * holds only an index into them. Failures travel up as Outcome errors, each caller adding the
 * worksheet or file it was working on, and the first one ends the whole read.
 */
#include "tables/import/XlsxReader.h"

#include <zip.h>

#include <memory>
#include <vector>

#include "platform/text/TextFile.h"
#include "platform/text/WholeNumber.h"
#include "tables/import/XmlParts.h"

namespace TableTool {
namespace {

using BookResult = Engine::Outcome<Book>;
using Text = Engine::Outcome<std::string>;

// No part of a table workbook comes near this; a zip that claims more is refused before it is unpacked.
constexpr zip_uint64_t MaxPartBytes = 16u << 20;

// Owns one zip opened for reading. It borrows the bytes given to Open, so they must outlive it;
// ReadXlsxBytes keeps its Archive local for that reason.
class Archive {
public:
    static Engine::Outcome<Archive> Open(std::string_view bytes) {
        zip_error_t error;
        zip_error_init(&error);
        // The 0 tells libzip not to free the buffer, which stays the caller's.
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (!source) return Fail(error);
        zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!zip) {
            // A failed open leaves the source with the caller, so it is freed here. After a
            // successful open the zip owns it, and freeing it again would be a double free.
            zip_source_free(source);
            return Fail(error);
        }
        zip_error_fini(&error);
        return Engine::Outcome<Archive>::Ok(Archive(zip));
    }

    // zip_name_locate gives the entry's index, or -1 when there is none, so index 0 counts as
    // found.
    bool Has(const std::string& name) const { return zip_name_locate(zip.get(), name.c_str(), 0) >= 0; }

    // Unpacks one part whole. The size the zip states is checked first, then sets the buffer, and
    // the bytes really unpacked must match it.
    Text Read(const std::string& name) const {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(zip.get(), name.c_str(), 0, &stat) != 0) return Text::Fail(name + ": not in the workbook");
        // The size field means something only when its valid bit is set. The limit is 16 *
        // 1,048,576 = 16,777,216 bytes, and a part of exactly that size still passes.
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > MaxPartBytes) return Text::Fail(name + ": too large to be a table part");
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(zip.get(), name.c_str(), 0), zip_fclose);
        if (!file) return Text::Fail(name + ": " + zip_strerror(zip.get()));
        std::string data(static_cast<std::size_t>(stat.size), '\0');
        zip_uint64_t got = 0;
        // zip_fread may give fewer bytes than asked for, so reading goes on from `got` until the
        // stated size is reached.
        while (got < stat.size) {
            const zip_int64_t n = zip_fread(file.get(), data.data() + got, stat.size - got);
            if (n < 0) return Text::Fail(name + ": " + zip_file_strerror(file.get()));
            // An early end of data returns 0 each time; without this break the loop would never
            // finish. The size check below then reports the short part.
            if (n == 0) break;
            got += static_cast<zip_uint64_t>(n);
        }
        if (got != stat.size) return Text::Fail(name + ": shorter than the zip says");
        return Text::Ok(std::move(data));
    }

private:
    // zip_discard closes the archive without writing anything back, which fits one opened with
    // ZIP_RDONLY.
    explicit Archive(zip_t* zip) : zip(zip, zip_discard) {}
    static Engine::Outcome<Archive> Fail(zip_error_t& error) {
        // The message is copied before zip_error_fini, which invalidates the string libzip
        // returned.
        std::string why = std::string("not an .xlsx workbook: ") + zip_error_strerror(&error);
        zip_error_fini(&error);
        return Engine::Outcome<Archive>::Fail(std::move(why));
    }

    std::unique_ptr<zip_t, void (*)(zip_t*)> zip;
};

// One relationship of a part: its id, the tail of its type ("officeDocument", "sharedStrings") and target.
struct Relationship {
    std::string id;
    std::string type;
    // Kept as the part wrote it; ResolveTarget makes a zip entry name of it.
    std::string target;
};

class RelationshipsHandler : public XmlHandler {
public:
    std::vector<Relationship> found;

    void Start(std::string_view element, const char** attributes) override {
        if (element != "Relationship") return;
        std::string_view type = Attribute(attributes, "Type");
        // Only the text after the last slash is kept, so a type ending in
        // "/relationships/sharedStrings" becomes "sharedStrings". A type without a slash stays
        // whole.
        if (const std::size_t slash = type.rfind('/'); slash != std::string_view::npos) type.remove_prefix(slash + 1);
        found.push_back({std::string(Attribute(attributes, "Id")), std::string(type), std::string(Attribute(attributes, "Target"))});
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}
};

// The part a target names, seen from the folder of the part that names it ("xl/").
std::string ResolveTarget(const std::string& folder, const std::string& target) {
    // A leading slash means the target counts from the root of the zip, so the folder is left out.
    // With folder "xl/", "worksheets/a.xml" gives "xl/worksheets/a.xml", while "/xl/a.xml" gives
    // "xl/a.xml".
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> parts;
    std::size_t from = 0;
    // The last segment has no slash after it, so `slash` becomes path.size() and `from` then
    // passes the end, which stops the loop.
    while (from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string part = path.substr(from, slash - from);
        if (part == "..") {
            // A ".." removes the segment before it: "xl/../docs/a.xml" becomes "docs/a.xml". At
            // the root there is nothing to remove and it is dropped, so the result never climbs
            // above the zip.
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        from = slash + 1;
    }
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

// Keeps the trailing slash so that callers can append a name directly: "xl/workbook.xml" gives
// "xl/", and a part at the root gives "".
std::string FolderOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? "" : part.substr(0, slash + 1);
}

Engine::Outcome<std::vector<Relationship>> ReadRelationships(const Archive& zip, const std::string& part) {
    using Result = Engine::Outcome<std::vector<Relationship>>;
    // The relationships of "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels". An empty part
    // name stands for the package itself and gives "_rels/.rels".
    const std::string name = FolderOf(part) + "_rels/" + part.substr(FolderOf(part).size()) + ".rels";
    // Having no relationships part is not an error. The caller gets an empty list and decides what
    // that means.
    if (!zip.Has(name)) return Result::Ok({});
    Text xml = zip.Read(name);
    if (!xml) return Result::Fail(std::move(xml.error));
    RelationshipsHandler handler;
    if (auto parsed = ParseXml(*xml, handler); !parsed) return Result::Fail(name + ": " + parsed.error);
    return Result::Ok(std::move(handler.found));
}

// The texts of the shared string table, rich runs joined; phonetic hints (rPh) are not the text.
class SharedStringsHandler : public XmlHandler {
public:
    std::vector<std::string> strings;

    void Start(std::string_view element, const char**) override {
        if (element == "si") {
            // Each item gets an entry even when it has no text; otherwise later strings would
            // shift and cells would pick the wrong one by index.
            strings.emplace_back();
            inItem = true;
        } else if (element == "rPh") {
            inPhonetic = true;
        } else if (element == "t") {
            // Phonetic hints hold their text in "t" elements too, so the element name alone does
            // not decide.
            inText = inItem && !inPhonetic;
        }
    }
    void End(std::string_view element) override {
        if (element == "si") inItem = false;
        else if (element == "rPh") inPhonetic = false;
        else if (element == "t") inText = false;
    }
    void Text(std::string_view text) override {
        // Appending joins both the runs of one item and the pieces in which expat may deliver one
        // text: runs "Gold" and " coin" become "Gold coin".
        if (inText) strings.back() += text;
    }

private:
    bool inItem = false;
    bool inPhonetic = false;
    bool inText = false;
};

// The names of the worksheets and the relationship ids of their parts, in workbook order.
class WorkbookHandler : public XmlHandler {
public:
    std::vector<std::pair<std::string, std::string>> sheets;  // name, relationship id

    void Start(std::string_view element, const char** attributes) override {
        // Attributes are matched by local name, so "id" finds the namespaced relationship id and
        // not "sheetId".
        if (element == "sheet") sheets.emplace_back(Attribute(attributes, "name"), Attribute(attributes, "id"));
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}
};

// The cells of one worksheet. The first problem stops the reading: the rest of the part is skipped.
class WorksheetHandler : public XmlHandler {
public:
    // Keeps references to both arguments, so the sheet and the shared strings must outlive the
    // handler.
    WorksheetHandler(Sheet& sheet, const std::vector<std::string>& shared) : sheet(sheet), shared(shared) {}

    // Empty while all is well. ParseXml knows nothing of it, so the caller must check it after a
    // successful parse.
    std::string problem;

    void Start(std::string_view element, const char** attributes) override {
        if (!problem.empty()) return;
        if (element == "row") {
            const std::string_view number = Attribute(attributes, "r");
            // Row numbers are optional: a row without one follows the row before it. As `row`
            // starts at -1, a first row without a number becomes 0.
            row = number.empty() ? row + 1 : RowNumber(number);
            // Back to before the first column, so that a first cell without a reference lands in
            // column 0.
            column = -1;
        } else if (element == "c") {
            StartCell(attributes);
        } else if (element == "v" && inCell) {
            // Only "v" and "t" turn collecting on, so the text of a formula element never reaches
            // `value`.
            collecting = true;
        } else if (element == "rPh") {
            inPhonetic = true;
        } else if (element == "t" && inCell && !inPhonetic) {
            collecting = true;
        }
    }
    void End(std::string_view element) override {
        if (!problem.empty()) return;
        if (element == "c" && inCell) EndCell();
        else if (element == "v" || element == "t") collecting = false;
        else if (element == "rPh") inPhonetic = false;
    }
    void Text(std::string_view text) override {
        if (collecting && problem.empty()) value += text;
    }

private:
    // Turns the 1-based number of the file into the 0-based one used here: "5" gives 4. A refused
    // number leaves the row as it was and sets `problem`, after which the handler ignores the
    // rest.
    long RowNumber(std::string_view digits) {
        std::size_t n = 0;
        if (Engine::Strings::ReadWholeNumber(digits, n) != Engine::Strings::WholeNumberRead::Ok || n < 1 || n > MaxSheetRows) {
            Problem("row \"" + std::string(digits) + "\" is not a row from 1 to " + std::to_string(MaxSheetRows));
            return row;
        }
        return static_cast<long>(n) - 1;
    }

    void StartCell(const char** attributes) {
        inCell = true;
        value.clear();
        // Copied into a string, because expat's attribute memory lasts only for this callback and
        // EndCell needs the type later.
        type = Attribute(attributes, "t");
        const std::string_view reference = Attribute(attributes, "r");
        if (reference.empty()) {
            // A cell without a reference stands just right of the one before it: after column 2
            // comes column 3.
            ++column;
        } else if (const std::optional<CellPlace> place = ParseCellReference(reference)) {
            // Both rows are 0-based and the message adds 1. Reference C4 inside row index 4 is
            // refused as "cell C4 stands in row 5".
            if (static_cast<long>(place->row) != row) return Problem("cell " + std::string(reference) + " stands in row " + std::to_string(row + 1));
            column = static_cast<long>(place->column);
        } else {
            return Problem("\"" + std::string(reference) + "\" is not a cell reference");
        }
        if (row < 0) return Problem("a cell outside any row");
        // Checked before EndCell stores anything, so a far-off reference cannot reach Sheet::Set.
        if (column >= static_cast<long>(MaxSheetColumns)) Problem("cell " + Here() + " is past the " + std::to_string(MaxSheetColumns) + " columns a table may have");
    }

    // Runs at the closing tag, since `value` may arrive in several pieces and is complete only
    // then.
    void EndCell() {
        inCell = false;
        Cell cell;
        if (type == "s") {
            std::size_t index = 0;
            // The index is 0-based, so "2" picks the third string. An index equal to the number of
            // strings is already out of range.
            if (Engine::Strings::ReadWholeNumber(value, index) != Engine::Strings::WholeNumberRead::Ok || index >= shared.size())
                return Problem("cell " + Here() + " names shared string \"" + value + "\", which the workbook lacks");
            cell = TextCell(shared[index]);
        } else if (type == "str" || type == "inlineStr" || type == "d") {
            cell = TextCell(value);
        } else if (type == "b") {
            if (value != "0" && value != "1") return Problem("cell " + Here() + " holds \"" + value + "\" as a boolean");
            cell = {Cell::Kind::Boolean, value == "1" ? "TRUE" : "FALSE"};
        } else if (type == "e") {
            cell = {Cell::Kind::Error, value};
        } else if (type.empty() || type == "n") {
            // A cell element may be there without a value; it then stays a default Cell instead of
            // becoming a number with no digits.
            if (!value.empty()) cell = {Cell::Kind::Number, value};
        } else {
            return Problem("cell " + Here() + " has the unknown type \"" + type + "\"");
        }
        // StartCell has made sure that row and column are not negative, so the casts keep their
        // values.
        sheet.Set(static_cast<std::size_t>(row), static_cast<std::size_t>(column), std::move(cell));
    }

    // An empty string gives the same default Cell as a cell without a value.
    static Cell TextCell(const std::string& text) { return text.empty() ? Cell{} : Cell{Cell::Kind::Text, text}; }

    std::string Here() const { return ColumnLetters(static_cast<std::size_t>(column)) + std::to_string(row + 1); }
    void Problem(std::string what) {
        // Keeps the first problem, so a later one cannot hide the cause.
        if (problem.empty()) problem = std::move(what);
    }

    Sheet& sheet;
    const std::vector<std::string>& shared;
    // 0-based position of the current cell; -1 means that no row, or no cell of this row, has come
    // yet.
    long row = -1;
    long column = -1;
    bool inCell = false;
    bool inPhonetic = false;
    bool collecting = false;
    std::string type;
    std::string value;
};

// Gives the first relationship that fits, or null. An empty type or id matches everything, so a
// caller with a possibly empty id must check it. The pointer leads into `all` and holds only while
// that vector lives unchanged.
const Relationship* FindRelationship(const std::vector<Relationship>& all, std::string_view type, std::string_view id = {}) {
    for (const Relationship& r : all) {
        if ((type.empty() || r.type == type) && (id.empty() || r.id == id)) return &r;
    }
    return nullptr;
}

}  // namespace

BookResult ReadXlsxBytes(std::string_view bytes) {
    Engine::Outcome<Archive> zip = Archive::Open(bytes);
    if (!zip) return BookResult::Fail(std::move(zip.error));
    auto top = ReadRelationships(*zip, "");
    if (!top) return BookResult::Fail(std::move(top.error));
    const Relationship* document = FindRelationship(*top, "officeDocument");
    // Without an officeDocument relationship the usual name of the workbook part is tried.
    const std::string workbookPart = document ? ResolveTarget("", document->target) : "xl/workbook.xml";
    if (!zip->Has(workbookPart)) return BookResult::Fail("not an .xlsx workbook: it has no part " + workbookPart);
    auto parts = ReadRelationships(*zip, workbookPart);
    if (!parts) return BookResult::Fail(std::move(parts.error));
    const std::string folder = FolderOf(workbookPart);

    // Stays empty when the workbook names no shared strings; any cell that refers to one is then
    // refused in EndCell.
    SharedStringsHandler shared;
    if (const Relationship* strings = FindRelationship(*parts, "sharedStrings")) {
        const std::string name = ResolveTarget(folder, strings->target);
        Text xml = zip->Read(name);
        if (!xml) return BookResult::Fail(std::move(xml.error));
        if (auto parsed = ParseXml(*xml, shared); !parsed) return BookResult::Fail(name + ": " + parsed.error);
    }

    Text workbookXml = zip->Read(workbookPart);
    if (!workbookXml) return BookResult::Fail(std::move(workbookXml.error));
    WorkbookHandler workbook;
    if (auto parsed = ParseXml(*workbookXml, workbook); !parsed) return BookResult::Fail(workbookPart + ": " + parsed.error);

    Book book;
    for (const auto& [name, id] : workbook.sheets) {
        const Relationship* part = FindRelationship(*parts, {}, id);
        // The id is tested as well because an empty one would match the first relationship of any
        // type, and the worksheet would be read from an unrelated part.
        if (!part || id.empty()) return BookResult::Fail("worksheet " + name + ": the workbook names no part for it");
        const std::string partName = ResolveTarget(folder, part->target);
        Text xml = zip->Read(partName);
        if (!xml) return BookResult::Fail("worksheet " + name + ": " + xml.error);
        Sheet sheet;
        sheet.name = name;
        WorksheetHandler cells(sheet, shared.strings);
        if (auto parsed = ParseXml(*xml, cells); !parsed) return BookResult::Fail("worksheet " + name + ": " + parsed.error);
        // Looked at only after the parse, which runs on past a cell problem. An XML error further
        // down the part is therefore reported in its place.
        if (!cells.problem.empty()) return BookResult::Fail("worksheet " + name + ": " + cells.problem);
        book.sheets.push_back(std::move(sheet));
    }
    return BookResult::Ok(std::move(book));
}

BookResult ReadXlsx(const std::filesystem::path& file) {
    Text bytes = Engine::ReadTextFile(file);
    if (!bytes) return BookResult::Fail(file.string() + ": " + bytes.error);
    BookResult book = ReadXlsxBytes(*bytes);
    if (!book) return BookResult::Fail(file.string() + ": " + book.error);
    return book;
}

}  // namespace TableTool
