// The worksheet readers: .xlsx workbooks as spreadsheet programs save them, CSV folders, and files
// that are neither.
#include <zip.h>

#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "FixtureWorkbook.h"
#include "tables/import/CsvReader.h"
#include "tables/import/XlsxReader.h"

namespace TableTool {
namespace {

using Kind = Cell::Kind;

TEST(XlsxReaderTest, ReadsEveryKindOfCellWithSharedOrInlineStrings) {
    for (const Fixture::Strings strings : {Fixture::Strings::Shared, Fixture::Strings::Inline}) {
        SCOPED_TRACE(strings == Fixture::Strings::Shared ? "shared strings" : "inline strings");
        // Index 27 is the column lettered AB, so the reader has to decode a two-letter column
        // reference. The cells before it carry no value, so "far" must land by its position and
        // not by a count of the filled cells.
        Fixture::Row wide(28);
        wide[27] = std::string("far");
        const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "kinds.xlsx";
        // "Kinds" comes second, so a lookup by name that just took the first sheet would fail
        // below.
        Fixture::WriteWorkbook(file,
                               {{"Second", {{std::string("only")}}},
                                {"Kinds",
                                 {{std::string("text"), 4.99, true, false, std::monostate{}, -12.0},
                                  {Fixture::Formula{"=\"a\"&\"b\"", "ab"}, std::string("[Coin,500; Sort,2]"), std::string("x & <y>")},
                                  {},
                                  wide}}});
        const Engine::Outcome<Book> book = ReadXlsx(file);
        ASSERT_TRUE(book) << book.error;
        ASSERT_EQ(book->sheets.size(), 2u);
        EXPECT_EQ(book->sheets[0].name, "Second");
        const Sheet* sheet = book->Find("Kinds");
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->At(0, 0), (Cell{Kind::Text, "text"}));
        // A cell holds its value as text beside its kind, and a number in its short form: 4.99
        // gives "4.99", while -12.0 gives "-12".
        EXPECT_EQ(sheet->At(0, 1), (Cell{Kind::Number, "4.99"}));
        EXPECT_EQ(sheet->At(0, 2), (Cell{Kind::Boolean, "TRUE"}));
        EXPECT_EQ(sheet->At(0, 3), (Cell{Kind::Boolean, "FALSE"}));
        EXPECT_EQ(sheet->At(0, 4).kind, Kind::Empty);
        // The blank at column 4 must keep its place, or -12 would slide left from column 5.
        EXPECT_EQ(sheet->At(0, 5), (Cell{Kind::Number, "-12"}));
        // A formula cell reads as its stored result, "ab", with the kind of that result; the
        // formula text does not appear.
        EXPECT_EQ(sheet->At(1, 0), (Cell{Kind::Text, "ab"}));
        EXPECT_EQ(sheet->At(1, 1), (Cell{Kind::Text, "[Coin,500; Sort,2]"}));
        EXPECT_EQ(sheet->At(1, 2), (Cell{Kind::Text, "x & <y>"}));
        EXPECT_EQ(sheet->At(3, 27), (Cell{Kind::Text, "far"}));
        // The third row is empty but still counts, which keeps the wide row at index 3 and the
        // count at 4.
        EXPECT_EQ(sheet->RowCount(), 4u);
        EXPECT_EQ(book->Find("Missing"), nullptr);
    }
}

TEST(XlsxReaderTest, JoinsTheRunsOfRichText) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "rich.xlsx";
    // The first run ends in a space. Trimming runs before joining them would give "Starterpack".
    Fixture::WriteWorkbook(file, {{"Rich", {{Fixture::RichText{"Starter ", "pack"}}}}});
    const Engine::Outcome<Book> book = ReadXlsx(file);
    ASSERT_TRUE(book) << book.error;
    EXPECT_EQ(book->sheets.at(0).At(0, 0), (Cell{Kind::Text, "Starter pack"}));
}

TEST(XlsxReaderTest, FilesThatAreNoWorkbookFailWithTheReason) {
    const std::filesystem::path folder = Fixture::FreshFolder("not-workbooks");
    // The name ends in .xlsx but the content is plain text, so the extension alone must not
    // decide.
    std::ofstream(folder / "text.xlsx") << "id,name\n1,Coins\n";
    // The temporary stream creates the file and closes it at once, which leaves zero bytes.
    std::ofstream(folder / "empty.xlsx");
    struct Case {
        const char* file;
        const char* reason;
    };
    for (const Case& c : {Case{"text.xlsx", "not an .xlsx workbook"}, Case{"empty.xlsx", "not an .xlsx workbook"},
                          Case{"absent.xlsx", "no such file"}}) {
        SCOPED_TRACE(c.file);
        const Engine::Outcome<Book> book = ReadXlsx(folder / c.file);
        ASSERT_FALSE(book);
        // The message must hold both the file name and the reason; searching for parts leaves the
        // rest of the wording free.
        EXPECT_NE(book.error.find(c.file), std::string::npos) << book.error;
        EXPECT_NE(book.error.find(c.reason), std::string::npos) << book.error;
    }
}

// A workbook as other programs lay it out: prefixed namespaces, parts outside the usual folders, cells
// and rows without references, a phonetic hint beside a shared string.
TEST(XlsxReaderTest, ReadsAWorkbookLaidOutByAnotherProgram) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "other-layout.xlsx";
    std::filesystem::remove(file);
    int error = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    // With a last argument of 0, libzip neither copies nor frees the buffer, so the text must
    // outlive zip_close. That is why the built strings below are named locals and not temporaries.
    // A failed ASSERT here leaves only the lambda, not the test.
    const auto add = [&](const char* name, const char* text) {
        zip_source_t* source = zip_source_buffer(zip, text, std::strlen(text), 0);
        ASSERT_GE(zip_file_add(zip, name, source, ZIP_FL_OVERWRITE), 0) << name;
    };
    const char* ns = "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    // The sheet is tied to its part by r:id "s1", which the workbook's relationships resolve;
    // sheetId plays no part in that link.
    const std::string workbook = std::string("<x:workbook ") + ns + "><x:sheets><x:sheet name=\"DB_Theme\" sheetId=\"1\" r:id=\"s1\"/>"
                                 "</x:sheets></x:workbook>";
    // The item's own text and its run join as "le" + "vel " = "level ". The "hint" inside rPh is a
    // reading aid and must stay out.
    const std::string strings = std::string("<x:sst ") + ns + "><x:si><x:t>le</x:t><x:rPh><x:t>hint</x:t></x:rPh>"
                                "<x:r><x:t xml:space=\"preserve\">vel </x:t></x:r></x:si></x:sst>";
    // Without references, position comes from order alone. In a cell of type "s" the 0 is an index
    // into the shared strings, while in type "b" the same 0 means FALSE.
    const std::string sheet = std::string("<x:worksheet ") + ns + "><x:sheetData><x:row><x:c t=\"s\"><x:v>0</x:v></x:c>"
                              "<x:c t=\"inlineStr\"><x:is><x:t>theme</x:t></x:is></x:c></x:row>"
                              "<x:row><x:c><x:v>1</x:v></x:c><x:c t=\"b\"><x:v>0</x:v></x:c><x:c t=\"e\"><x:v>#N/A</x:v></x:c></x:row>"
                              "</x:sheetData></x:worksheet>";
    // A target with a leading slash starts at the package root, so this one names book/main.xml.
    add("_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                       "<Relationship Id=\"d\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                       "Target=\"/book/main.xml\"/></Relationships>");
    // These targets are relative to the folder of book/main.xml: "../sheets/one.xml" becomes
    // sheets/one.xml, and "text/strings.xml" becomes book/text/strings.xml.
    add("book/_rels/main.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                    "<Relationship Id=\"s1\" Type=\"http://x/worksheet\" Target=\"../sheets/one.xml\"/>"
                                    "<Relationship Id=\"t\" Type=\"http://x/sharedStrings\" Target=\"text/strings.xml\"/></Relationships>");
    add("book/main.xml", workbook.c_str());
    add("book/text/strings.xml", strings.c_str());
    add("sheets/one.xml", sheet.c_str());
    // libzip reads the buffers and writes the archive only on closing, so this must come before
    // ReadXlsx.
    ASSERT_EQ(zip_close(zip), 0);

    const Engine::Outcome<Book> book = ReadXlsx(file);
    ASSERT_TRUE(book) << book.error;
    ASSERT_EQ(book->sheets.size(), 1u);
    const Sheet& theme = book->sheets[0];
    EXPECT_EQ(theme.name, "DB_Theme");
    EXPECT_EQ(theme.At(0, 0), (Cell{Kind::Text, "level "}));
    EXPECT_EQ(theme.At(0, 1), (Cell{Kind::Text, "theme"}));
    EXPECT_EQ(theme.At(1, 0), (Cell{Kind::Number, "1"}));
    EXPECT_EQ(theme.At(1, 1), (Cell{Kind::Boolean, "FALSE"}));
    EXPECT_EQ(theme.At(1, 2), (Cell{Kind::Error, "#N/A"}));
}

TEST(CsvReaderTest, ReadsQuotedFieldsAndEitherLineEnd) {
    const Engine::Outcome<Sheet> sheet =
        ReadCsvSheet("\xEF\xBB\xBFid,reward,name\r\n1,\"[Coin,500;Sort,2]\",\"say \"\"hi\"\"\"\n2,,\"two\nlines\"\n", "DB_Shop");
    ASSERT_TRUE(sheet) << sheet.error;
    EXPECT_EQ(sheet->name, "DB_Shop");
    // This matches only if the byte order mark was dropped from the first field.
    EXPECT_EQ(sheet->At(0, 0), (Cell{Kind::Text, "id"}));
    EXPECT_EQ(sheet->At(1, 1), (Cell{Kind::Text, "[Coin,500;Sort,2]"}));
    EXPECT_EQ(sheet->At(1, 2), (Cell{Kind::Text, "say \"hi\""}));
    // Nothing between two commas gives an Empty cell, not a Text cell with no characters.
    EXPECT_EQ(sheet->At(2, 1).kind, Kind::Empty);
    EXPECT_EQ(sheet->At(2, 2), (Cell{Kind::Text, "two\nlines"}));
    // The line break inside the quotes belongs to its field and the last line end opens no new
    // row, so the count is 3.
    EXPECT_EQ(sheet->RowCount(), 3u);
}

TEST(CsvReaderTest, BrokenQuotesNameTheLine) {
    struct Case {
        const char* text;
        const char* reason;
    };
    for (const Case& c : {Case{"id\n\"1\n2\n", "line 2: a quote that is never closed"},
                          Case{"id,name\n1,\"a\"b\n", "line 2: text after a closing quote"}}) {
        SCOPED_TRACE(c.text);
        const Engine::Outcome<Sheet> sheet = ReadCsvSheet(c.text, "S");
        ASSERT_FALSE(sheet);
        EXPECT_EQ(sheet.error, c.reason);
    }
}

TEST(CsvReaderTest, AFolderGivesOneSheetPerCsvFileInNameOrder) {
    const std::filesystem::path folder = Fixture::FreshFolder("csv-folder");
    // DB_Theme is written before DB_Pack, so the order expected below is by name, not by creation.
    std::ofstream(folder / "DB_Theme.csv") << "level,theme\n1,1\n";
    std::ofstream(folder / "DB_Pack.csv") << "id\n0\n";
    std::ofstream(folder / "notes.txt") << "not a sheet";
    const Engine::Outcome<Book> book = ReadCsvFolder(folder);
    ASSERT_TRUE(book) << book.error;
    ASSERT_EQ(book->sheets.size(), 2u);
    EXPECT_EQ(book->sheets[0].name, "DB_Pack");
    // CSV carries no types, so the digit 1 stays Text, where a plain workbook cell would be a
    // Number.
    EXPECT_EQ(book->sheets[1].At(1, 1), (Cell{Kind::Text, "1"}));
    // A folder that does not exist is a failure, not a book without sheets.
    EXPECT_FALSE(ReadCsvFolder(folder / "absent"));
}

}  // namespace
}  // namespace TableTool
