// The review of an exam whose sheets need decisions of every kind: each is named on the page,
// with its questions and what to do, and shown by the filter of the sheets to decide.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "recognisers/sheetreview/test_support/headless_chromium.h"
#include "recognisers/sheetreview/test_support/review_fixture.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using sheetreview_testing::ExamSheet;

// Runs the program once on a generated exam and compares its page with what the generator says
// about each sheet. reviewedExam() keeps the directory, the generated data and two dumps of the
// page, one plain and one under #doubtful, for the tests to share. The parameterised test takes
// its cases from the generator's own list of sheets, while the test of names looks up the expected
// student in the sheet map made with the exam. The last test only leaves a screenshot for a person
// to look at.
struct ReviewedExam {
    testsupport::TemporaryDirectory dir;
    sheetreview_testing::GeneratedExam exam;
    testsupport::ProgramResult run;
    std::string dom;          // the page as loaded
    std::string doubtfulDom;  // the page under the filter of the sheets to decide
};

// The first caller pays for the program run and both dumps; later calls return the same object. A
// failed run does not show here, so the parameterised test checks the status first.
const ReviewedExam& reviewedExam() {
    static const std::unique_ptr<ReviewedExam> reviewed = [] {
        auto r = std::make_unique<ReviewedExam>();
        r->exam = sheetreview_testing::writeDoubtfulExam(r->dir.path());
        r->run = testsupport::runProgram(std::string(TOOL_DIR) + "/sheetreview", {TOOL_DIR},
                                         r->dir.path());
        const std::string page = "file://" + (r->dir.path() / "review/index.html").string();
        r->dom = sheetreview_testing::dumpedDom(page);
        r->doubtfulDom = sheetreview_testing::dumpedDom(page + "#doubtful");
        return r;
    }();
    return *reviewed;
}

class DoubtfulSheetTest : public testing::TestWithParam<ExamSheet> {};

}  // namespace

namespace sheetreview_testing {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// ExamSheet; in the unnamed namespace it would not be found.
void PrintTo(const ExamSheet& sheet, std::ostream* os) {
    *os << sheet.name;
}

}  // namespace sheetreview_testing

namespace {}  // namespace

// A sheet with no texts is one that needs no decision. Its row must then be hidden under the
// filter and lack the class, while a sheet with at least one text must be shown and carry it.
TEST_P(DoubtfulSheetTest, IsNamedWithWhatToDecide) {
    const ReviewedExam& r = reviewedExam();
    ASSERT_EQ(r.run.status, 0) << r.run.err;
    const ExamSheet& sheet = GetParam();
    const std::string row = sheetreview_testing::pageRow(r.dom, sheet.number);
    ASSERT_FALSE(row.empty()) << "no row for " << sheet.number;
    for (const std::string& text : sheet.texts)
        EXPECT_NE(row.find(text), std::string::npos) << text << " in " << row;
    const std::string filtered = sheetreview_testing::pageRow(r.doubtfulDom, sheet.number);
    EXPECT_EQ(sheetreview_testing::rowHidden(filtered), sheet.texts.empty())
        << "under #doubtful: " << filtered;
    // The leading space matches the word as a class that follows another in the list.
    EXPECT_EQ(row.find(" doubtful") != std::string::npos, !sheet.texts.empty())
        << "the filter's class";
}

// The cases are needed when the tests are registered, before any test runs, so an exam is written
// to a scratch directory just for its list of sheets. The tests then use a second exam, from
// reviewedExam(), which means writeDoubtfulExam must give the same sheets on each call.
INSTANTIATE_TEST_SUITE_P(Sheets, DoubtfulSheetTest, testing::ValuesIn([] {
                             const testsupport::TemporaryDirectory scratch;
                             return sheetreview_testing::writeDoubtfulExam(scratch.path()).sheets;
                         }()),
                         [](const testing::TestParamInfo<ExamSheet>& info) {
                             return info.param.name;
                         });

TEST(DoubtfulExamReview, NamesEachSheetByItsCodeAndTheStudentOfTheMap) {
    const ReviewedExam& r = reviewedExam();
    EXPECT_NE(r.dom.find("<html lang=\"pl\">"), std::string::npos);
    // Sheets with their serials: those read, each of a serial of its own.
    for (const auto& [number, serial] : {std::pair{1, 1}, {2, 2}, {3, 3}, {11, 7}, {12, 8}}) {
        // Serials count from 1 and the map from 0: sheet 11 has serial 7 and so takes entry 6.
        const scoring::StudentSheet& page = r.exam.map[static_cast<std::size_t>(serial - 1)];
        // Confirms that the map is in the order of the serials before its names are used as the
        // expected ones.
        ASSERT_EQ(page.code.serial, serial);
        const std::string row = sheetreview_testing::pageRow(r.dom, number);
        EXPECT_NE(row.find("Karta nr " + std::to_string(page.code.serial) + ", wariant A"),
                  std::string::npos)
            << row;
        EXPECT_NE(row.find(page.student.surname + " " + page.student.firstName + " (" +
                           page.student.album + ")"),
                  std::string::npos)
            << row;
    }
}

TEST(DoubtfulExamReview, ItsPageIsShotForALook) {
    const ReviewedExam& r = reviewedExam();
    const fs::path shot = fs::path(SCREENSHOT_DIR) / "doubtful_exam.png";
    const testsupport::ProgramResult run = sheetreview_testing::screenshot(
        "file://" + (r.dir.path() / "review/index.html").string() + "#doubtful", shot, 1400, 1800);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(sheetreview_testing::readPng(shot).width, 1400);
}
