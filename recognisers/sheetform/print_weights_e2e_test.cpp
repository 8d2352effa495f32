// Per-student forms printed lighter and darker: every page of a 40-student PDF, rendered by poppler
// at 300 dpi in grey, turned up to a degree, scaled by 0.98 to 1.02 and thresholded as a scanner
// does, reads back through sheetread with its numbers and empty answers; no single misread number
// mark gives a valid sheet code; and a print darker than any of them reads no page as another.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "recognisers/scoring/sheet_code.h"
#include "recognisers/sheetform/test_support/pen_strokes.h"
#include "recognisers/sheetform/test_support/poppler_pages.h"
#include "recognisers/sheetform/test_support/protocol_files.h"
#include "recognisers/sheetform/test_support/sheet_maps.h"
#include "recognisers/sheetform/test_support/sheet_reading.h"
#include "sheetgeometry/sheet_geometry.h"
#include "testsupport/case_name.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
namespace geo = sheetgeometry;
using sheetform_test::MapLine;
using testsupport::runProgram;

const fs::path toolDir = TOOL_DIR;
const fs::path printWeight = fs::path(TEST_SOURCE_DIR) / "test_support" / "print_weight.py";

// The forms, their map, the drawn template and the pages rendered in grey, made once.
class PrintedForms : public ::testing::Test {
  protected:
    // Prints the forms once, in the first test that runs: a failure here fails that test (a
    // failure in SetUpTestSuite would only skip them).
    void SetUp() override {
        if (!work) {
            work = std::make_unique<testsupport::TemporaryDirectory>();
            const fs::path dir = work->path();
            sheetform_test::writeProtocol(dir / "protokol.txt", sheetform_test::fortyStudents());
            const auto forms = runProgram(
                toolDir / "sheetform",
                {"forms", "karty.pdf", "--students", "protokol.txt", "--variants", "2"}, dir);
            ASSERT_EQ(forms.status, 0) << forms.err;
            ASSERT_EQ(runProgram(toolDir / "sheetform", {"forms", "pusta.pdf"}, dir).status, 0);
            ASSERT_EQ(runProgram(toolDir / "sheetform", {"template", "rysowany.bmp"}, dir).status,
                      0);
            map = sheetform_test::readMapLines(dir / "karty.csv");
        }
        ASSERT_EQ(map.size(), sheetform_test::fortyStudents().size()) << "the forms are printed";
    }
    static void TearDownTestSuite() {
        map.clear();
        rendered.clear();
        renderedBlank.clear();
        work.reset();
    }

    static fs::path dir() { return work->path(); }

    // The pages, and the blank form's, rendered by poppler at 300 dpi in grey when first asked for.
    static const std::vector<fs::path>& pages() {
        if (rendered.empty())
            rendered = sheetform_test::renderPages(dir() / "karty.pdf", dir() / "strony", 1,
                                                   static_cast<int>(map.size()));
        return rendered;
    }
    static const fs::path& blank() {
        if (renderedBlank.empty())
            renderedBlank =
                sheetform_test::renderPages(dir() / "pusta.pdf", dir() / "pusta", 1, 1).front();
        return renderedBlank;
    }

    // The pages printed at the share of white, turned and scaled by page (placed) or upright, as
    // the sheets of a new recognisers' directory.
    static fs::path printed(const std::string& name, double share, bool placed) {
        const fs::path sheets = dir() / name;
        fs::create_directories(sheets);
        std::vector<std::string> args = {printWeight.string(), std::to_string(share),
                                         sheets.string(), "1"};
        for (std::size_t i = 0; i < pages().size(); ++i) {
            const double turn =
                placed ? static_cast<double>(static_cast<int>(i * 7 % 21) - 10) / 10 : 0;
            const double scale = placed ? 0.98 + static_cast<double>(i % 5) / 100 : 1;
            args.push_back(pages()[i].string() + ":" + std::to_string(turn) + ":" +
                           std::to_string(scale));
        }
        const auto run = runProgram("/usr/bin/python3", args);
        EXPECT_EQ(run.status, 0) << run.err;
        return sheets;
    }

    // The blank form printed at the share and scanned upright, as wzorzec.bmp of `sheets`.
    static void scannedBlankAsTemplate(double share, const fs::path& sheets) {
        const fs::path scan = dir() / ("pusta-" + std::to_string(share));
        fs::create_directories(scan);
        ASSERT_EQ(runProgram("/usr/bin/python3", {printWeight.string(), std::to_string(share),
                                                  scan.string(), "1", blank().string() + ":0:1"})
                      .status,
                  0);
        const auto run =
            runProgram(toolDir / "png2bmp", {"-Q", "-O", (sheets / "wzorzec.bmp").string(),
                                             sheetform_test::sheetFile(scan, 1, ".png").string()});
        ASSERT_EQ(run.status, 0) << run.err;
    }

    static std::vector<std::string> expectedRecords() {
        std::vector<std::string> records;
        for (const MapLine& line : map)
            records.push_back(sheetform_test::expectedReading(line.numbers, {}));
        return records;
    }

    static inline std::unique_ptr<testsupport::TemporaryDirectory> work;
    static inline std::vector<MapLine> map;
    static inline std::vector<fs::path> rendered;
    static inline fs::path renderedBlank;
};

struct Weight {
    const char* name;
    double share;  // a pixel is ink below this share of white
};

void PrintTo(const Weight& w, std::ostream* os) {
    *os << w.name;
}

class PrintWeight : public PrintedForms, public ::testing::WithParamInterface<Weight> {};

TEST_P(PrintWeight, EveryPageReadsItsNumbersAndEmptyAnswersWithTheDrawnAndScannedTemplates) {
    const fs::path sheets = printed(GetParam().name, GetParam().share, true);
    const int count = static_cast<int>(map.size());
    fs::copy_file(dir() / "rysowany.bmp", sheets / "wzorzec.bmp");
    EXPECT_EQ(sheetform_test::readSheets(toolDir, sheets, count), expectedRecords())
        << "against the drawn template";
    for (const double blankShare : {0.40, 0.50, 0.60}) {
        fs::remove(sheets / "wzorzec.bmp");
        scannedBlankAsTemplate(blankShare, sheets);
        EXPECT_EQ(sheetform_test::readSheets(toolDir, sheets, count), expectedRecords())
            << "against a blank scanned at " << blankShare;
    }
}

INSTANTIATE_TEST_SUITE_P(Prints, PrintWeight,
                         ::testing::Values(Weight{"light35", 0.35}, Weight{"normal50", 0.50},
                                           Weight{"dark65", 0.65}, Weight{"dark75", 0.75}),
                         testsupport::CaseName());

struct OffBlank {
    const char* name;
    double share;
    const char* weight;  // what the rings are for the template survey
    const char* print;   // how the blank was printed or scanned
};

void PrintTo(const OffBlank& b, std::ostream* os) {
    *os << b.name;
}

class BlankOutsideTheLimits : public PrintedForms,
                              public ::testing::WithParamInterface<OffBlank> {};

// Thresholded at 30 % a ring has fewer than 250 pixels, at 70 % more than 315: the template
// survey takes none of them for a circle. The refusal is the recognisers' own; the next lines on
// standard error say why and point to sheetform template.
TEST_P(BlankOutsideTheLimits, IsRefusedAsATemplateWithTheReasonAndTheWayOut) {
    const OffBlank& c = GetParam();
    const fs::path sheets = dir() / c.name;
    fs::create_directories(sheets);
    scannedBlankAsTemplate(c.share, sheets);
    const auto run = runProgram(toolDir / "sheetread", {toolDir.string()}, sheets);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Caught exception(1): Sheet template refused: it has 13 marks, 278 are "
                           "required\n"),
              std::string::npos)
        << run.out;
    const std::string rings = std::string("265 of the template's rings have ") +
                              (c.share < 0.5 ? "fewer than 250" : "more than 315");
    EXPECT_NE(run.err.find("\nsheetread: " + rings), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(std::string("too ") + c.weight +
                           " for the template survey: the blank "
                           "form was printed or scanned too " +
                           c.print +
                           " to serve as the template; draw one instead with: sheetform template "
                           "wzorzec.bmp\n"),
              std::string::npos)
        << run.err;
}

INSTANTIATE_TEST_SUITE_P(Blanks, BlankOutsideTheLimits,
                         ::testing::Values(OffBlank{"light30", 0.30, "light", "light"},
                                           OffBlank{"dark70", 0.70, "heavy", "dark"}),
                         testsupport::CaseName());

// Number n's bit b: its mark, read otherwise. A mark read as ambiguous enters its number as -1.
struct Misread {
    int number;
    int bit;
    int reading;  // 1, 0 or -1
};

scoring::SheetNumbers misread(scoring::SheetNumbers numbers, const Misread& m) {
    const int weight = 1 << m.bit;
    const int printed = (numbers[m.number] >> m.bit) & 1;
    numbers[m.number] += (m.reading - printed) * weight;
    return numbers;
}

// The table over every page and every one of the 24 number marks: each reading other than the
// printed one gives numbers that are no sheet's code.
TEST_F(PrintedForms, EveryMisreadNumberMarkOfEveryPageFailsTheCheck) {
    int tried = 0;
    for (const MapLine& line : map) {
        ASSERT_TRUE(scoring::decodeSheetCode(line.numbers)) << "the page's own numbers";
        for (int n = 0; n < geo::numberCount; ++n) {
            for (int bit = 0; bit < geo::numberBits[n]; ++bit) {
                const int printed = (line.numbers[n] >> bit) & 1;
                for (const int reading : {0, 1, -1}) {
                    if (reading == printed)
                        continue;
                    const auto numbers = misread(line.numbers, {n, bit, reading});
                    EXPECT_FALSE(scoring::decodeSheetCode(numbers))
                        << "page of album " << line.album << ", number " << n << " bit " << bit
                        << " read as " << reading;
                    ++tried;
                }
            }
        }
    }
    EXPECT_EQ(tried, static_cast<int>(map.size()) * 24 * 2);
    RecordProperty("misreads_tried", tried);
}

std::string inDigits(const scoring::SheetNumbers& n) {
    return std::to_string(n[0]) + ";" + std::to_string(n[1]) + ";" + std::to_string(n[2]) + ";" +
           std::to_string(n[3]);
}

// Darker than any print above (rings a third heavier than at 50 %): a page reads its own code or
// numbers that are no sheet's, never another sheet's.
TEST_F(PrintedForms, AtEightyFourPercentNoPageReadsAsAnotherValidPage) {
    const fs::path sheets = printed("dark84", 0.84, true);
    fs::copy_file(dir() / "rysowany.bmp", sheets / "wzorzec.bmp");
    const auto records = sheetform_test::readSheets(toolDir, sheets, static_cast<int>(map.size()));
    ASSERT_EQ(records.size(), map.size());
    std::map<std::string, int> outcomes;
    std::string misreads;  // the numbers each misread page gives
    for (std::size_t i = 0; i < map.size(); ++i) {
        scoring::SheetNumbers read{};
        std::sscanf(records[i].c_str(), "%d;%d;%d;%d;", &read[0], &read[1], &read[2], &read[3]);
        const auto code = scoring::decodeSheetCode(read);
        if (read == map[i].numbers) {
            ++outcomes["own_code"];
        } else {
            EXPECT_FALSE(code) << "page " << i + 1 << " reads as serial " << code->serial;
            ++outcomes["failing_the_check"];
            misreads += "page " + std::to_string(i + 1) + ": " + inDigits(read) + " for " +
                        inDigits(map[i].numbers) + "; ";
        }
    }
    for (const auto& [outcome, count] : outcomes)
        RecordProperty(outcome, count);
    RecordProperty("misread_pages", misreads);
}

}  // namespace
