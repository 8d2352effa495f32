/*
 * Runs parseOptions on argument vectors and compares the options, the page numbers from
 * pageNumbers and the exact error texts. Bad command lines form a table of named cases for one
 * parameterised test. Errors that only show when the pages are worked out have tests of their own,
 * where parsing must succeed first.
 */
#include "recognisers/sheetform/form_options.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "testsupport/case_name.h"

namespace sheetform {
namespace {

// Serial 2 counts the second number up: 30 pages from 100 on end at 100 + 29 = 129, while the
// other three numbers stay as they are.
TEST(FormOptions, FormsWithCountedNumbersInEnglish) {
    const Options options = parseOptions({"forms", "egzamin.pdf", "--numbers", "3;100;1;2",
                                          "--pages", "30", "--serial", "2", "--english"});
    EXPECT_EQ(options.command, Options::Command::Forms);
    EXPECT_EQ(options.file, "egzamin.pdf");
    EXPECT_EQ(options.title, "Answer sheet");
    const auto pages = pageNumbers(options);
    ASSERT_EQ(pages.size(), 30u);
    EXPECT_EQ(pages.front(), (SheetNumbers{3, 100, 1, 2}));
    EXPECT_EQ(pages.back(), (SheetNumbers{3, 129, 1, 2}));
}

// The template command also gets one page of zeros from pageNumbers, since pageCount defaults to 1
// and numbers to zeros.
TEST(FormOptions, DefaultsToOnePolishPageWithNumbersZero) {
    const Options options = parseOptions({"template", "wzorzec.bmp"});
    EXPECT_EQ(options.command, Options::Command::Template);
    EXPECT_EQ(options.title, "Karta odpowiedzi");
    EXPECT_EQ(options.language, Language::Polish);
    EXPECT_EQ(pageNumbers(options), std::vector<SheetNumbers>{SheetNumbers{}});
}

// Guards the unsigned comparison in checkTitle: the bytes of these letters are above 0x7F and must
// not be taken for control characters.
TEST(FormOptions, KeepsATitleWithPolishLetters) {
    const Options options =
        parseOptions({"forms", "a.pdf", "--title", "Egzamin – zażółć gęślą jaźń"});
    EXPECT_EQ(options.title, "Egzamin – zażółć gęślą jaźń");
}

struct BadCase {
    const char* name;
    std::vector<std::string> args;
    const char* error;
};

// GoogleTest finds this function through the namespace of BadCase, so it has to stay beside the
// type; without it a failure would print the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadFormOptions : public ::testing::TestWithParam<BadCase> {};

// The whole message is compared, which EXPECT_THROW could not do. FAIL leaves the test when
// nothing is thrown, and an exception of another type is not caught here, so GoogleTest reports it
// as a failure.
TEST_P(BadFormOptions, AreRefusedWithAMessage) {
    try {
        parseOptions(GetParam().args);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), GetParam().error);
    }
}

// The cases for an unknown option and a missing value differ in whether an argument follows the
// flag, which decides between the two messages in parseOptions. A new rule there wants a case here
// with its full text.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadFormOptions,
    ::testing::Values(
        BadCase{"nothing", {}, "expected 'forms FILE.pdf' or 'template FILE.bmp'"},
        BadCase{"unknownCommand",
                {"sheets", "a.pdf"},
                "expected 'forms FILE.pdf' or 'template FILE.bmp'"},
        BadCase{"unknownOption", {"forms", "a.pdf", "--colour", "red"}, "unknown option: --colour"},
        BadCase{"missingValue",
                {"forms", "a.pdf", "--pages"},
                "unknown option or missing value: --pages"},
        BadCase{"pagesNotANumber",
                {"forms", "a.pdf", "--pages", "ten"},
                "--pages wants a whole number, not \"ten\""},
        BadCase{"serialFive",
                {"forms", "a.pdf", "--serial", "5"},
                "--serial wants the number 1, 2, 3 or 4, not 5"},
        BadCase{"numberOutOfRange",
                {"forms", "a.pdf", "--numbers", "1;2;3;8"},
                "the fourth number 8 is out of range 0-7"},
        BadCase{"numbersFileWithPages",
                {"forms", "a.pdf", "--numbers-file", "l", "--pages", "2"},
                "--numbers-file gives the numbers and the page count; it cannot be combined with "
                "--numbers, --pages or --serial"},
        BadCase{"templateWithNumbers",
                {"template", "w.bmp", "--numbers", "1;2;3;4"},
                "the template carries no numbers and has one page"},
        BadCase{"titleOfTwoLines",
                {"forms", "a.pdf", "--title", "one\ntwo"},
                "the title must be one line without control characters"}),
    testsupport::CaseName());

// Zero is a whole number, so parseOptions accepts it and countedPages refuses it. Parsing stands
// outside EXPECT_THROW, so moving the check into parseOptions would break this test.
TEST(FormOptions, PageCountZeroIsRefusedWhenThePagesAreCounted) {
    const Options options = parseOptions({"forms", "a.pdf", "--pages", "0"});
    EXPECT_THROW(pageNumbers(options), std::invalid_argument);
}

TEST(FormOptions, AMissingNumbersFileCannotBeRead) {
    const Options options = parseOptions({"forms", "a.pdf", "--numbers-file", "/nonexistent/l"});
    EXPECT_THROW(pageNumbers(options), std::runtime_error);
}

}  // namespace
}  // namespace sheetform
