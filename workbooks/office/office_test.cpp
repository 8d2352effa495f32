/*
 * Drives a running office engine through the Application interface and checks what ends up in the
 * workbooks. The tests share the engine held by OfficeEnvironment, while each has its own
 * connection and temporary directory from the fixture. Most of the work takes one path: a workbook
 * is made from the template, written through ranges and closed into an Excel 97 file, which
 * SavedWorkbook and XlrdSheet then read. A file must be closed before it is read, since writes on
 * the default connection are batched and reach the engine at the latest before the save.
 */
#include "workbooks/office/office.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "testsupport/temporary_directory.h"
#include "workbooks/office/formula_text.h"
#include "workbooks/office/test_support/office_test_environment.h"
#include "workbooks/office/test_support/read_back_form.h"
#include "workbooks/office/test_support/saved_workbook.h"
#include "workbooks/office/test_support/xlrd_sheet.h"

namespace office {
namespace {

using inspect::SavedWorkbook;
using inspect::XlrdSheet;
using testsupport::OfficeEnvironment;

// Registered while statics are initialized, so before the tests run; googletest owns the object
// and deletes it, and nothing here may.
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OfficeEnvironment);

// TOOL_DIR comes from the build as a string literal. The paths below are built from this constant,
// so it has to stay above them.
const std::string toolDir = TOOL_DIR;
const std::string workbookTemplate = toolDir + "/protXLS_.xlt";
const std::string macroWorkbook = toolDir + "/formXLS.xls";
const Locale polish{"pl", "PL"};

// Members are destroyed in reverse order, so the connection goes before the directory its
// workbooks were saved in. Disconnecting does not close open workbooks, which is why each test
// closes the one it adds.
class OfficeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        application_ = OfficeEnvironment::engine().connect();
        application_->setDisplayAlerts(false);
    }
    std::string saved(const std::string& name) const { return directory_.file(name).string(); }

    const testsupport::TemporaryDirectory directory_;
    std::unique_ptr<Application> application_;
};

// Looks J10 up exactly (FALSE) in the range named skala and takes column 1+2, the third. A blank
// J10 gives an empty text; a failed lookup or a 0 gives "nie ma". The uneven blanks and the bare
// FALSE matter: they make the formula differ from the form read back from a file.
const std::string gradeText =
    "=IF(TRIM(J10)=\"\",\"\", IF(ISERROR(VLOOKUP(J10,skala,1+2 ,FALSE)=0),\"nie ma\", "
    "IF(VLOOKUP(J10,skala,1+2,FALSE)=0, \"nie ma\", VLOOKUP(J10,skala,1+2,FALSE))))";

TEST_F(OfficeTest, ValuesFormulasAndFormatsSurviveTheExcel97File) {
    auto workbook = application_->addWorkbook(workbookTemplate);
    auto sheet = workbook->worksheet("Arkusz1");
    sheet->range("B10")->setValue(std::string("\xA3\xF3\x64\x9F"));  // Łódź
    sheet->range("A10")->setValue(std::int32_t{7});
    sheet->range("A2")->setValue(true);
    sheet->range("J10")->setValue(Fixed{35000});
    sheet->range("J11")->setValue(std::int32_t{2});
    sheet->range("C10")->setValue(std::string("x"));
    // In column M, clear of the template's merged header cells.
    const std::pair<const char*, const char*> texts[] = {
        {"M2", "12345"}, {"M3", "007"}, {"M4", "-2,5"}, {"M5", "2026-01-30"},
        {"M6", "=1+2"},  {"M7", "-x"},  {"M8", "3.5"},  {"M9", "1234567890123456"}};
    // These go in as strings, yet the engine side must decide their kind as Excel does on entry;
    // the table of stored kinds below holds the expected outcome for each.
    for (const auto& [cell, text] : texts)
        sheet->range(cell)->setValue(std::string(text));
    // Null over the "x" written above must leave the cell empty, not holding an empty text.
    sheet->range("C10")->setValue(std::monostate());
    sheet->range("K10")->setFormula(gradeText);
    sheet->range("M10")->setValue(std::int32_t{12});
    sheet->range("A8")->setFormula("=\"S:\" & M10");
    // The three sections are for positive, negative and zero numbers. The comma is the decimal
    // sign only because the locale is Polish, so 3.5 shows as "3,5".
    sheet->range("J10")->setNumberFormat("0,0;-0,0;0,0", polish);
    sheet->range("D10", "H10")->setHorizontalAlignment(HorizontalAlignment::Center);
    sheet->range("A10", "E10")->setBold(true);
    sheet->range("A10", "E10")->setItalic(true);
    sheet->range("J10")->setColorIndex(35);
    sheet->range("J10", "K10")->setLocked(false);
    sheet->range("L1")->setEntireColumnHidden(true);
    workbook->close(true, saved("values.xls"));

    const SavedWorkbook read(saved("values.xls"));
    EXPECT_EQ(read.text("B10"), "Łódź");
    EXPECT_EQ(read.number("A10"), 7);
    // The two readers present one boolean cell differently: here as a call of TRUE, through xlrd
    // as a boolean cell of value 1.
    EXPECT_EQ(read.formula("A2"), "=TRUE()");
    const XlrdSheet xlrd(saved("values.xls"));
    EXPECT_EQ(xlrd.cell("A2").type, "boolean");
    EXPECT_EQ(xlrd.cell("A2").value, "1");
    // With a decimal comma "-2,5" is a number while "3.5" stays text. "007" loses its zeros, and
    // 2026-01-30 becomes the day serial 46052. "=1+2" must not turn into a formula, and sixteen
    // digits stay text because Excel keeps only fifteen in a number.
    const std::tuple<const char*, const char*, const char*> stored[] = {
        {"M2", "number", "12345.0"}, {"M3", "number", "7.0"},
        {"M4", "number", "-2.5"},    {"M5", "date", "46052.0"},
        {"M6", "text", "=1+2"},      {"M7", "text", "-x"},
        {"M8", "text", "3.5"},       {"M9", "text", "1234567890123456"}};
    for (const auto& [cell, type, value] : stored) {
        EXPECT_EQ(xlrd.cell(cell).type, type) << cell;
        EXPECT_EQ(xlrd.cell(cell).value, value) << cell;
        EXPECT_FALSE(xlrd.cell(cell).formula) << cell;
    }
    EXPECT_EQ(xlrd.cell("M5").format, "[$-415]yyyy\\-mm\\-dd");
    EXPECT_EQ(read.number("J10"), 3.5);
    EXPECT_TRUE(read.isEmpty("C10"));
    // The file does not keep the formula's spelling, so the expectation goes through readBackForm;
    // the next check proves it also calculates, 3.5 giving "B+".
    EXPECT_EQ(read.formula("K10"), readBackForm(gradeText));
    EXPECT_EQ(read.text("K10"), "B+");
    EXPECT_EQ(read.formula("A8"), "=\"S:\"&M10");
    EXPECT_EQ(read.text("A8"), "S:12");
    EXPECT_EQ(read.text("J10"), "3,5");
    EXPECT_EQ(read.formula("J10"), "");
    EXPECT_TRUE(read.centred("D10"));
    EXPECT_TRUE(read.centred("H10"));
    // I10 lies just past D10:H10, so this catches a range that reaches one column too far; F10 and
    // L10 do the same below.
    EXPECT_FALSE(read.centred("I10"));
    EXPECT_TRUE(read.bold("E10") && read.italic("E10"));
    EXPECT_FALSE(read.bold("F10") || read.italic("F10"));
    EXPECT_EQ(read.backColor("J10"), 0xCCFFCC);
    EXPECT_FALSE(read.locked("J10"));
    EXPECT_FALSE(read.locked("K10"));
    EXPECT_TRUE(read.locked("L10"));
    EXPECT_TRUE(read.columnHidden("L1"));
    EXPECT_FALSE(read.columnHidden("K1"));
}

// Rows written the way the grade sheets are, with values and properties written over again.
void writeRows(Worksheet& sheet) {
    for (int row = 10; row < 14; ++row) {
        const std::string r = std::to_string(row);
        sheet.range("A" + r)->setValue(std::int32_t{row});
        // Row 10 gives the text "500010", which is digits only and so takes the conversion to a
        // number.
        sheet.range("D" + r)->setValue(std::string("5000") + r);
        sheet.range("D" + r, "H" + r)->setHorizontalAlignment(HorizontalAlignment::Center);
        sheet.range("E" + r)->setValue(std::string(row % 2 ? "=x" : "2026-01-30"));
        // Switching C off inside the bold A:E run means a batch must keep the later write for that
        // cell alone.
        if (row == 11) {
            sheet.range("A" + r, "E" + r)->setBold(true);
            sheet.range("C" + r)->setBold(false);
        }
        sheet.range("J" + r)->setNumberFormat("0,0;-0,0;0,0", polish);
        // The format is set before the value, and row 12 gets null, so a formatted cell without
        // content is covered too.
        sheet.range("J" + r)->setValue(row == 12 ? CellValue() : CellValue(Fixed{35000}));
        sheet.range("J" + r)->setColorIndex(35);
        sheet.range("K" + r)->setFormula(gradeText);
        // The character code of the first letter of K. Each K looks up J10, which is 3.5, so K is
        // "B+" and L is 66.
        sheet.range("L" + r)->setFormula("=IF(K" + r + "=\"\",\"\",CODE(MID(K" + r + ",1,1)))");
        sheet.range("J" + r, "K" + r)->setLocked(false);
        sheet.range("F" + r)->setValue(std::string("x"));
        sheet.range("F" + r)->setValue(CellValue());
    }
    // Overlapping writes whose order decides: E12 ends right-aligned, while E13 is first
    // right-aligned and then centred again by the range D13:E13.
    sheet.range("E12")->setHorizontalAlignment(HorizontalAlignment::Right);
    sheet.range("E13")->setHorizontalAlignment(HorizontalAlignment::Right);
    sheet.range("D13", "E13")->setHorizontalAlignment(HorizontalAlignment::Center);
    sheet.range("F13")->setValue(std::int32_t{5});
    for (const char* column : {"N1", "O1", "P1"})
        sheet.range(column)->setEntireColumnHidden(true);
    // Shows the middle one of three neighbouring hidden columns, so hiding cannot be merged into
    // one run from N to P.
    sheet.range("O1")->setEntireColumnHidden(false);
    sheet.range("A8")->setFormula("=\"S:\" & L13");
}

// Runs the same writes through both ways of sending and requires equal workbook streams, with
// OneByOne as the reference.
TEST_F(OfficeTest, WritesSentTogetherGiveTheWorkbookOfWritesSentOneByOne) {
    const std::unique_ptr<Application> oneByOne =
        OfficeEnvironment::engine().connect(Sending::OneByOne);
    for (Application* application : {oneByOne.get(), application_.get()}) {
        auto workbook = application->addWorkbook(workbookTemplate);
        writeRows(*workbook->worksheet("Arkusz1"));
        workbook->close(true, saved(application == oneByOne.get() ? "each.xls" : "together.xls"));
    }
    EXPECT_EQ(inspect::workbookStreamDigest(saved("together.xls")),
              inspect::workbookStreamDigest(saved("each.xls")));
    // Equal digests would also come from two equally wrong files, so the outcomes of the
    // overlapping writes are checked by themselves.
    const SavedWorkbook together(saved("together.xls"));
    EXPECT_TRUE(together.bold("B11") && !together.bold("C11") && !together.bold("B12"));
    EXPECT_TRUE(together.centred("H13") && together.centred("E11") && !together.centred("E12") &&
                together.centred("E13"));
    EXPECT_FALSE(together.locked("J12") || !together.locked("L12"));
    EXPECT_TRUE(together.isEmpty("J12") && together.isEmpty("F12"));
    EXPECT_EQ(together.number("F13"), 5);
    EXPECT_TRUE(together.columnHidden("N1") && !together.columnHidden("O1") &&
                together.columnHidden("P1"));
    EXPECT_EQ(together.text("J11"), "3,5");
}

// Reads from the open workbook, without a file in between. The writes are still batched at that
// point, so the first read has to send them before it can answer.
TEST_F(OfficeTest, ValuesReadBackWithTheirKinds) {
    auto workbook = application_->addWorkbook(workbookTemplate);
    auto sheet = workbook->worksheet("Arkusz1");
    sheet->range("A3")->setValue(true);
    sheet->range("B3")->setValue(false);
    sheet->range("C3")->setValue(std::string("\xB3\xF3\x64\xBC"));
    sheet->range("D3")->setValue(std::int32_t{-2});
    sheet->range("F3")->setValue(std::string("0012"));
    sheet->range("G3")->setValue(std::int32_t{5});
    sheet->range("G3")->setFormula("=1+1");
    sheet->range("H3")->setValue(std::string("x"));
    sheet->range("H3")->setValue(std::monostate());
    // One value fills the whole block; B6, its last cell, is read below to prove that.
    // Fixed{-5000} is -0.5.
    sheet->range("A5", "B6")->setValue(Fixed{-5000});
    EXPECT_EQ(sheet->range("A3")->value(), CellValue(true));
    EXPECT_EQ(sheet->range("B3")->value(), CellValue(false));
    EXPECT_EQ(sheet->range("C3")->value(), CellValue(std::string("\xB3\xF3\x64\xBC")));
    // Numbers come back as double whatever kind was written, so the integer -2 is compared with
    // -2.0.
    EXPECT_EQ(sheet->range("D3")->value(), CellValue(-2.0));
    EXPECT_EQ(sheet->range("E3")->value(), CellValue());
    EXPECT_EQ(sheet->range("F3")->value(), CellValue(12.0));  // as Excel stores "0012"
    // The formula replaced the 5, and reading gives its calculated result rather than its text.
    EXPECT_EQ(sheet->range("G3")->value(), CellValue(2.0));
    EXPECT_EQ(sheet->range("H3")->value(), CellValue());
    EXPECT_EQ(sheet->range("B6")->value(), CellValue(-0.5));
    workbook->close(false, "");
}

// The macro workbook is opened first because the workbook added last is the active one, on which
// run works. The write to A3 is pending when the first macro starts and must survive both macros.
TEST_F(OfficeTest, MacrosRunOnTheActiveWorkbook) {
    application_->openWorkbook(macroWorkbook);
    auto workbook = application_->addWorkbook(workbookTemplate);
    auto sheet = workbook->worksheet("Arkusz1");
    sheet->range("A3")->setValue(true);
    application_->run("formXLS.xls!gen_naglowek", std::string("DRUGI TERMIN"));
    application_->run("formXLS.xls!gen_obramowanie", std::int32_t{2});
    EXPECT_EQ(sheet->range("A3")->value(), CellValue(true));
    workbook->close(true, saved("macros.xls"));

    const SavedWorkbook read(saved("macros.xls"));
    EXPECT_EQ(read.text("D2"), "Egzamin: DRUGI TERMIN");
    EXPECT_EQ(read.text("I9"), "Termin");
    EXPECT_EQ(read.text("K9"), "Ocena słownie");
    // With the argument 2 the borders cover the heading row 9 and two rows below it, A9 to K11;
    // row 12 and column L stay without.
    EXPECT_TRUE(read.hasBorders("A9"));
    EXPECT_TRUE(read.hasBorders("K11"));
    EXPECT_FALSE(read.hasBorders("A12"));
    EXPECT_FALSE(read.hasBorders("L11"));
}

TEST_F(OfficeTest, FailuresAreOfficeErrors) {
    EXPECT_THROW(application_->addWorkbook(saved("missing.xlt")), Error);
    EXPECT_THROW(application_->openWorkbook(saved("missing.xls")), Error);
    // Fails because this connection has not opened the macro workbook yet; after it is opened, the
    // calls below fail for a missing workbook name and an unknown macro.
    EXPECT_THROW(application_->run("formXLS.xls!gen_naglowek", std::monostate()), Error);
    application_->openWorkbook(macroWorkbook);
    auto workbook = application_->addWorkbook(workbookTemplate);
    EXPECT_THROW(workbook->worksheet("Arkusz9"), Error);
    EXPECT_THROW(application_->run("gen_naglowek", std::monostate()), Error);
    EXPECT_THROW(application_->run("formXLS.xls!brak_makra", std::monostate()), Error);
    // The palette ends at 56. The error must come from this call itself, although the write would
    // otherwise wait in the batch.
    EXPECT_THROW(workbook->worksheet("Arkusz1")->range("A1")->setColorIndex(99), Error);
    workbook->close(false, "");
}

}  // namespace
}  // namespace office
