/*
 * Checks parseOptions on accepted command lines field by field, and on refused ones by the exact
 * text of the message. The refused lines form a table of BadCase entries that run through one
 * parameterised test. The last two tests cover errors that parsing lets through and givenNumbers
 * raises, so they need both calls in that order.
 */
#include "recognisers/sheetform/form_options.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "testsupport/case_name.h"

namespace sheetform {
namespace {

// Follows the numbers from the command line to the pages: one quadruple and a count of 30 become
// 30 equal entries.
TEST(FormOptions, FormsWithGivenNumbersInEnglish) {
    const Options options = parseOptions(
        {"forms", "egzamin.pdf", "--numbers", "3;100;1;2", "--pages", "30", "--english"});
    EXPECT_EQ(options.command, Options::Command::Forms);
    EXPECT_EQ(options.file, "egzamin.pdf");
    EXPECT_EQ(options.title, "Answer sheet");
    EXPECT_EQ(options.numbers, Options::Numbers::given);
    const auto pages = givenNumbers(options);
    // ASSERT, not EXPECT: front() and back() on an empty vector would be undefined behaviour, so
    // the test must stop here on a wrong size.
    ASSERT_EQ(pages.size(), 30u);
    EXPECT_EQ(pages.front(), (SheetNumbers{3, 100, 1, 2}));
    EXPECT_EQ(pages.back(), (SheetNumbers{3, 100, 1, 2}));
}

// Uses the template command with no options, so every value but the command and file is a default.
// givenNumbers still yields one entry, with all four numbers zero.
TEST(FormOptions, DefaultsToOnePolishPageWithoutNumbers) {
    const Options options = parseOptions({"template", "wzorzec.bmp"});
    EXPECT_EQ(options.command, Options::Command::Template);
    EXPECT_EQ(options.title, "Karta odpowiedzi");
    EXPECT_EQ(options.language, Language::Polish);
    EXPECT_EQ(options.numbers, Options::Numbers::none);
    EXPECT_EQ(givenNumbers(options), std::vector<SheetNumbers>{SheetNumbers{}});
}

// Comparing an optional with a plain value also checks that it is set, as an empty optional equals
// no value. The second command line leaves out --variants and --serial-from to show their defaults
// beside --students.
TEST(FormOptions, CodedSheetsTakeVariantsAndTheFirstSerial) {
    const Options serial = parseOptions(
        {"forms", "a.pdf", "--serial", "--pages", "20", "--variants", "4", "--serial-from", "101"});
    EXPECT_EQ(serial.numbers, Options::Numbers::serial);
    EXPECT_EQ(serial.pageCount, 20);
    EXPECT_EQ(serial.variants, 4);
    EXPECT_EQ(serial.serialFrom, 101);
    const Options students =
        parseOptions({"forms", "a.pdf", "--students", "protokol.txt", "--only", "123456"});
    EXPECT_EQ(students.numbers, Options::Numbers::students);
    EXPECT_EQ(students.students, "protokol.txt");
    EXPECT_EQ(students.only, "123456");
    EXPECT_EQ(students.variants, 1);
    EXPECT_FALSE(students.serialFrom);
}

// The dash and the Polish letters take several bytes each in UTF-8; the title check must not
// mistake those bytes for control characters.
TEST(FormOptions, KeepsATitleWithPolishLetters) {
    const Options options =
        parseOptions({"forms", "a.pdf", "--title", "Egzamin – zażółć gęślą jaźń"});
    EXPECT_EQ(options.title, "Egzamin – zażółć gęślą jaźń");
}

// One refused command line; error is the whole expected message, not a part of it.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadFormOptions : public ::testing::TestWithParam<BadCase> {};

// An exception of another type is not caught here and fails the test through GoogleTest.
TEST_P(BadFormOptions, AreRefusedWithAMessage) {
    try {
        parseOptions(GetParam().args);
        // Reached only if parseOptions returned normally.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(e.what(), GetParam().error);
    }
}

// Since the texts must match exactly, the cases also fix which check speaks first. "--numbers
// 0;1;0;0 --serial 2" breaks two rules and must give the message about one way of numbering, while
// "--serial 2" alone gives the one about the stray number. The 8 and 4095 in the messages come
// from the scoring constants, so changing those means changing these texts. A new case needs a
// message of its own only if it reaches a new check.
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
        BadCase{"serialWithTheNumberItOnceCounted",
                {"forms", "a.pdf", "--numbers", "0;1;0;0", "--serial", "2"},
                "give the numbers one way: --numbers or --numbers-file, --serial, or --students"},
        BadCase{"serialWithANumber",
                {"forms", "a.pdf", "--serial", "2"},
                "--serial takes no number: the pages get serials counting up from --serial-from, "
                "and the numbers carry the serial, the variant and a check"},
        BadCase{"serialAndStudents",
                {"forms", "a.pdf", "--serial", "--students", "p.txt"},
                "give the numbers one way: --numbers or --numbers-file, --serial, or --students"},
        BadCase{"nineVariants",
                {"forms", "a.pdf", "--serial", "--variants", "9"},
                "--variants wants a number from 1 to 8, not 9"},
        BadCase{"serialZero",
                {"forms", "a.pdf", "--serial", "--serial-from", "0"},
                "--serial-from wants a number from 1 to 4095, not 0"},
        BadCase{"variantsOfUncodedSheets",
                {"forms", "a.pdf", "--numbers", "1;2;3;4", "--variants", "2"},
                "--variants and --serial-from number coded sheets: give --serial or --students "
                "with them"},
        BadCase{"pagesOfStudents",
                {"forms", "a.pdf", "--students", "p.txt", "--pages", "3"},
                "--students prints one page per student; --pages cannot be given with it"},
        BadCase{"onlyWithoutStudents",
                {"forms", "a.pdf", "--serial", "--only", "123"},
                "--only names a student of --students PROTOCOL"},
        BadCase{"numberOutOfRange",
                {"forms", "a.pdf", "--numbers", "1;2;3;8"},
                "the fourth number 8 is out of range 0-7"},
        BadCase{"numbersFileWithPages",
                {"forms", "a.pdf", "--numbers-file", "l", "--pages", "2"},
                "--numbers-file gives the numbers and the page count; it cannot be combined with "
                "--pages"},
        BadCase{"templateWithNumbers",
                {"template", "w.bmp", "--numbers", "1;2;3;4"},
                "the template carries no numbers and has one page"},
        BadCase{"titleOfTwoLines",
                {"forms", "a.pdf", "--title", "one\ntwo"},
                "the title must be one line without control characters"}),
    testsupport::CaseName());

// The first line must not throw: 0 is a whole number, and parsing sets no lower bound for it.
TEST(FormOptions, PageCountZeroIsRefusedWhenThePagesAreCounted) {
    const Options options = parseOptions({"forms", "a.pdf", "--pages", "0"});
    EXPECT_THROW(givenNumbers(options), std::invalid_argument);
}

// Parsing only stores the path, so the failure appears on the second call. A std::invalid_argument
// would not pass, as it derives from std::logic_error.
TEST(FormOptions, AMissingNumbersFileCannotBeRead) {
    const Options options = parseOptions({"forms", "a.pdf", "--numbers-file", "/nonexistent/l"});
    EXPECT_THROW(givenNumbers(options), std::runtime_error);
}

}  // namespace
}  // namespace sheetform
