/*
 * Checks the record file functions against real files: number padding, reading the state file with
 * its warnings, replacing it, appending records, and the errors for names that cannot be written.
 * The functions use names relative to the working directory, so each test that touches files first
 * enters a temporary directory of its own. The number and state tests are driven by tables, one
 * case a row.
 */
#include "recognisers/common/record_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace recognisers {
namespace {

using testsupport::readFile;
using testsupport::TemporaryDirectory;
using testsupport::writeFile;

struct NumberCase {
    int number;
    const char* text;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of NumberCase;
// failure messages then show the case in words.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.number << " as " << c.text;
}

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, PadsToFourDigits) {
    EXPECT_EQ(numberText(GetParam().number), GetParam().text);
    EXPECT_EQ(baseName(GetParam().number), std::string("skaner") + GetParam().text);
}

// 999 and 1000 stand on either side of the last padded length, and the five-digit numbers show
// that longer ones are not cut.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberTextTest,
                         ::testing::Values(NumberCase{1, "0001"}, NumberCase{42, "0042"},
                                           NumberCase{999, "0999"}, NumberCase{1000, "1000"},
                                           NumberCase{10000, "10000"}, NumberCase{12345, "12345"}),
                         [](const auto& info) {
                             // A test name may hold only letters, digits and underscores and must
                             // be unique in the suite, so each number may appear once in the list.
                             return "Number" + std::to_string(info.param.number);
                         });

struct StateCase {
    const char* name;
    const char* content;  // nullptr: no state file
    std::size_t size;     // of content, which may hold zero bytes
    int expected;
    // Empty when standard error must stay silent.
    std::string warning;  // what it holds, as the warning on standard error names it
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadLastRecordNumber : public ::testing::TestWithParam<StateCase> {};

// A file that gives no number counts as 0, with a warning naming what it holds.
TEST_P(ReadLastRecordNumber, ReadsTheLeadingIntOrZeroWithAWarning) {
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    if (GetParam().content != nullptr) {
        // The explicit size carries the zero bytes of the binary case; a view made from the
        // pointer alone would stop after its first eight bytes.
        writeFile(lastRecordNumberFile, std::string_view(GetParam().content, GetParam().size));
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(readLastRecordNumber(), GetParam().expected);
    // Capturing starts after the file is written and ends here, so the text compared is what the
    // read alone printed.
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(warning, GetParam().warning.empty()
                           ? ""
                           : "Warning: lastRecordNumber.txt holds no record number, so it counts "
                             "as 0; it holds " +
                                 GetParam().warning + "\n");
}

// The array also holds the literal's closing zero, which is why the cases pass sizeof less one.
constexpr char binary[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
// 51 bytes long: the reader takes 41 to learn that there is more, then shows the first 40, which
// end at "scanne".
constexpr char longText[] = "the last sheet was number twelve, scanned on Monday";

// Reading skips leading blanks and stops at the first character that is no digit, so " \n 12abc"
// gives 12. A number outside the int range fails to read and counts as 0, not as the nearest int.
INSTANTIATE_TEST_SUITE_P(
    Contents, ReadLastRecordNumber,
    ::testing::Values(StateCase{"missing", nullptr, 0, 0, ""}, StateCase{"plain", "7\n", 2, 7, ""},
                      StateCase{"blanksAndTrailingText", " \n 12abc", 8, 12, ""},
                      StateCase{"negative", "-3\n", 3, -3, ""},
                      StateCase{"noNumber", "abc\n", 4, 0, "text: \"abc\\n\""},
                      StateCase{"empty", "", 0, 0, "nothing"},
                      StateCase{"onlyBlanks", " \r\n", 3, 0, "text: \" \\r\\n\""},
                      StateCase{"tooBigForAnInt", "99999999999\n", 12, 0,
                                "a number too large: \"99999999999\\n\""},
                      StateCase{"tooSmallForAnInt", " -99999999999", 13, 0,
                                "a number too large: \" -99999999999\""},
                      StateCase{"binary", binary, sizeof binary - 1, 0,
                                "binary data: \"\\x89PNG\\r\\n\\x1a\\n\\x00\\x00\\x00\\rIHDR\""},
                      StateCase{"polishText", "brak numeru \xc5\xbc", 14, 0,
                                "text: \"brak numeru \\xc5\\xbc\""},
                      StateCase{"longTextCutAfterFortyBytes", longText, sizeof longText - 1, 0,
                                "text: \"the last sheet was number twelve, scanne\"..."}),
    testsupport::CaseName());

TEST(WriteLastRecordNumber, ReplacesTheFileWithNumberAndLineEnd) {
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    // Longer than the new content on purpose: writing over it without dropping the old bytes would
    // leave "3\n345678\n".
    writeFile(lastRecordNumberFile, "12345678\n");
    writeLastRecordNumber(3);
    EXPECT_EQ(readFile(lastRecordNumberFile), "3\n");
}

TEST(AppendRecords, CreatesThenAppendsWithoutTouchingEarlierLines) {
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    // An empty run still creates the file, since opening it comes before any writing.
    appendRecords("");
    EXPECT_TRUE(std::filesystem::exists(recordsFile));
    appendRecords("a;1;x\n");
    // The first line repeats the one already there; both must remain, as appending does not look
    // for duplicates.
    appendRecords("a;1;x\nb;2;y\n");
    EXPECT_EQ(readFile(recordsFile), "a;1;x\na;1;x\nb;2;y\n");
}

// A results or state file that cannot be written must not pass in silence.
TEST(UnwritableFiles, ThrowWithTheFileName) {
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    // Directories at both names make the writes fail for root too, which removed permissions would
    // not.
    std::filesystem::create_directory(recordsFile);
    std::filesystem::create_directory(lastRecordNumberFile);
    try {
        appendRecords("a;1;x\n");
        // FAIL returns from the test, so the state file is not tried when this call throws
        // nothing.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot write records.txt: it is not a regular file");
    }
    try {
        writeLastRecordNumber(1);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // Shorter than the message above: writeLastRecordNumber gives the reason only for a
        // symbolic link, while openOutput also names other non-regular files.
        EXPECT_STREQ(e.what(), "Cannot write lastRecordNumber.txt");
    }
}

}  // namespace
}  // namespace recognisers
