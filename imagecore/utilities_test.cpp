/*
 * Checks the sheet size limit, the appending of values to strings, the scan exception and the test
 * for a reachable path. The size and append checks are driven by tables: a row becomes a gtest
 * case for each TEST_P of its suite, so a new case needs only a new row. The remaining checks are
 * plain tests that set up what they need themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "imagecore/file_exists.h"
#include "imagecore/largest_sheet.h"
#include "imagecore/scan_exception.h"
#include "imagecore/string_append.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace imagecore {

namespace {

struct SheetSizeCase {
    const char* name;
    std::uint64_t width;
    std::uint64_t height;
    bool taken;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the struct;
// without it a failing case would be shown as raw bytes.
void PrintTo(const SheetSizeCase& c, std::ostream* os) {
    *os << c.name;
}

class LargestSheetTest : public testing::TestWithParam<SheetSizeCase> {};

TEST_P(LargestSheetTest, TakesAnA3PageAt1200DpiUprightOrTurnedAndNothingLarger) {
    EXPECT_EQ(withinLargestSheet(GetParam().width, GetParam().height), GetParam().taken);
}

TEST_P(LargestSheetTest, RefusesWhatIsLargerNamingThePictureAndItsSize) {
    const auto [name, width, height, taken] = GetParam();
    // One table serves both outcomes: a size marked as taken must pass without an exception, and
    // the others must reach the catch below.
    if (taken) {
        EXPECT_NO_THROW(requireWithinLargestSheet(width, height, "page.tif"));
        return;
    }
    try {
        requireWithinLargestSheet(width, height, "page.tif");
        // Reached only when the call returns, so that a size wrongly let through fails the test
        // instead of passing silently.
        ADD_FAILURE() << "not refused";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "page.tif is " + std::to_string(width) + " x " + std::to_string(height) +
                      " pixels, larger than the largest sheet taken (14100 x 19900 pixels: A3 at "
                      "1200 dpi)");
    }
}

// The limit applies to the sides in either orientation: 14101 x 14101 stays within the long side
// both ways but exceeds the short side both ways, so it is refused. The low 32 bits of the last
// height are all zero, so a height cut to 32 bits would become 0 and slip under the limit.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LargestSheetTest,
    testing::Values(SheetSizeCase{"A3Upright", 14100, 19900, true},
                    SheetSizeCase{"A3Turned", 19900, 14100, true},
                    SheetSizeCase{"A4At300Dpi", 2480, 3508, true},
                    SheetSizeCase{"Empty", 0, 0, true},
                    SheetSizeCase{"OneColumnTooWide", 14101, 19900, false},
                    SheetSizeCase{"OneRowTooTall", 14100, 19901, false},
                    SheetSizeCase{"SquareBeyondTheShortSide", 14101, 14101, false},
                    SheetSizeCase{"OnePixelWideAndVeryTall", 1, 721420287, false},
                    SheetSizeCase{"BeyondThirtyTwoBits", 1, 1ull << 40, false}),
    testsupport::CaseName());

struct AppendCase {
    const char* name;
    // Hides the type of the appended value, so that one table can hold cases which pick different
    // operators.
    std::function<void(std::string&)> append;
    const char* expected;
};

void PrintTo(const AppendCase& c, std::ostream* os) {
    *os << c.name;
}

class StringAppendTest : public testing::TestWithParam<AppendCase> {};

TEST_P(StringAppendTest, AppendsTheDefaultTextForm) {
    // Starting with some text makes an operator that overwrites instead of appending fail.
    std::string text = "<";
    GetParam().append(text);
    EXPECT_EQ(text, std::string("<") + GetParam().expected);
}

// The declared type selects the const char* overload; a bare nullptr has a type of its own and
// would go to the template.
const char* const nullText = nullptr;

// Types without their own overload go through the template and get the stream's defaults: 'x'
// stays a character rather than becoming 120, and 4294967295UL is not narrowed to int. Doubles get
// six significant digits, so 100000 is written out while 1000000 needs seven and becomes 1e+06.
INSTANTIATE_TEST_SUITE_P(
    Values, StringAppendTest,
    testing::Values(
        AppendCase{"Chain", [](std::string& s) { s << "paddedBitWidth[" << 1 << "]=" << 96; },
                   "paddedBitWidth[1]=96"},
        AppendCase{"StdString", [](std::string& s) { s << std::string("ab\n"); }, "ab\n"},
        AppendCase{"NullCString", [](std::string& s) { s << nullText; }, ""},
        AppendCase{"Char", [](std::string& s) { s << 'x'; }, "x"},
        AppendCase{"NegativeInt", [](std::string& s) { s << -42; }, "-42"},
        AppendCase{"UnsignedLong", [](std::string& s) { s << 4294967295UL; }, "4294967295"},
        AppendCase{"Word", [](std::string& s) { s << uint32_t{19778}; }, "19778"},
        AppendCase{"DoubleTenth", [](std::string& s) { s << 0.1; }, "0.1"},
        AppendCase{"DoubleThird", [](std::string& s) { s << 1.0 / 3.0; }, "0.333333"},
        AppendCase{"DoubleHalf", [](std::string& s) { s << 2.5; }, "2.5"},
        AppendCase{"DoubleHundredThousand", [](std::string& s) { s << 100000.0; }, "100000"},
        AppendCase{"DoubleMillion", [](std::string& s) { s << 1000000.0; }, "1e+06"}),
    testsupport::CaseName());

// Addresses are compared because a returned copy with equal text would break chaining. The plain
// test can share the suite name, as gtest registers the parameterised one as
// Values/StringAppendTest.
TEST(StringAppendTest, ReturnsTheStringForChaining) {
    std::string text;
    EXPECT_EQ(&(text << "a"), &text);
    EXPECT_EQ(&(text << 1.5), &text);
}

// Caught through the base class on purpose: a handler for std::runtime_error would not catch this
// exception.
TEST(ScanExceptionTest, IsALogicErrorCarryingItsMessage) {
    try {
        throw ScanException("marker 3 not found");
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "marker 3 not found");
    }
}

TEST(FileExistsTest, TellsWhetherAPathCanBeReached) {
    const testsupport::TemporaryDirectory dir;
    testsupport::writeFile(dir.file("present.txt"), "x");
    // A directory counts as existing, just as a file does.
    EXPECT_TRUE(FileExists(dir.path().string()));
    EXPECT_TRUE(FileExists(dir.file("present.txt").string()));
    EXPECT_FALSE(FileExists(dir.file("absent.txt").string()));
    // This path leads through a regular file, so the lookup fails although its first part exists.
    EXPECT_FALSE(FileExists(dir.file("present.txt/below").string()));
    EXPECT_FALSE(FileExists(""));
}

}  // namespace

}  // namespace imagecore
