/*
 * Compares the summary, progress and closing texts with literal strings in both languages, so a
 * changed word, space or line order fails here. One mapped exam serves the two full comparisons,
 * and a separate unmapped one checks which lines change or vanish.
 */
#include "recognisers/sheetscore/summary_text.h"

#include <gtest/gtest.h>

namespace sheetscore {
namespace {

// An exam with every student count set and skipped left alone, so a test that wants the line about
// skipped sheets must set it.
scoring::ExamSummary mappedExam() {
    scoring::ExamSummary s;
    s.mapped = true;
    s.sheetsScored = 41;
    s.studentsGraded = 39;
    s.absent = 1;
    s.unassigned = 1;
    s.duplicates = 0;
    s.forReview = 3;
    s.unread = 2;
    // Both means end in a half hundredth that binary holds exactly, so they round up to 14.13 and
    // 70.63 without depending on representation error.
    s.meanPoints = 14.125;
    s.meanPercent = 70.625;
    s.grades = {{"ndst", 4}, {"dst", 30}, {"bdb", 5}};
    return s;
}

// Zero duplicates still get their line, while the skipped count, not set here, gets none.
TEST(SummaryText, CountsEveryCaseTheOfficeFollowsUp) {
    EXPECT_EQ(summaryText(mappedExam(), Language::polish),
              "Podsumowanie:\n"
              "  kart ocenionych: 41\n"
              "  studentów z oceną: 39\n"
              "  nieobecnych: 1\n"
              "  kart nieprzypisanych: 1\n"
              "  studentów z kilkoma kartami: 0\n"
              "  kart do przeglądu: 3\n"
              "  kart bez odczytu: 2\n"
              "  średni wynik: 14,13 pkt (70,63%)\n"
              "  oceny: ndst: 4, dst: 30, bdb: 5\n");
}

TEST(SummaryText, InEnglishCountsTheSameWithADecimalPoint) {
    scoring::ExamSummary s = mappedExam();
    // Brings in the line that the Polish test expects to be missing; it must stand between the
    // sheets for review and the unread ones.
    s.skipped = 1;
    EXPECT_EQ(summaryText(s, Language::english),
              "Summary:\n"
              "  sheets scored: 41\n"
              "  students graded: 39\n"
              "  absent: 1\n"
              "  sheets unassigned: 1\n"
              "  students with several sheets: 0\n"
              "  sheets for review: 3\n"
              "  sheets left out by the corrections: 1\n"
              "  sheets without a reading: 2\n"
              "  mean score: 14.13 pt (70.63%)\n"
              "  grades: ndst: 4, dst: 30, bdb: 5\n");
}

TEST(SummaryText, WithoutAMapSpeaksOfSheetsNotStudents) {
    // Relies on mapped being false in a fresh ExamSummary.
    scoring::ExamSummary s;
    s.sheetsScored = 2;
    s.studentsGraded = 2;
    // Whole values show that the decimal zeros go together with the separator: "1 pkt", not "1,00
    // pkt".
    s.meanPoints = 1;
    s.meanPercent = 50;
    const std::string text = summaryText(s, Language::polish);
    EXPECT_NE(text.find("kart z oceną (bez mapy kart: bez studentów): 2\n"), std::string::npos);
    EXPECT_EQ(text.find("nieobecnych"), std::string::npos);
    EXPECT_NE(text.find("średni wynik: 1 pkt (50%)"), std::string::npos);
    const std::string english = summaryText(s, Language::english);
    EXPECT_NE(english.find("sheets graded (no sheet map: no students): 2\n"), std::string::npos);
    EXPECT_EQ(english.find("absent"), std::string::npos);
}

TEST(SummaryText, ProgressAndTheClosingLineNameEveryFileInEitherLanguage) {
    EXPECT_EQ(progressText(1200, 100000, Language::polish), "Karty: 1200 z 100000");
    EXPECT_EQ(progressText(1200, 100000, Language::english), "Sheets: 1200 of 100000");
    const std::vector<std::string> files = {"w/wyniki.csv", "w/raport/index.html"};
    EXPECT_EQ(resultsLine(files, Language::polish), "Wyniki: w/wyniki.csv, w/raport/index.html\n");
    EXPECT_EQ(resultsLine(files, Language::english),
              "Results: w/wyniki.csv, w/raport/index.html\n");
}

}  // namespace
}  // namespace sheetscore
