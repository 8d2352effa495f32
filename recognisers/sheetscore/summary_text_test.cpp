#include "recognisers/sheetscore/summary_text.h"

#include <gtest/gtest.h>

namespace sheetscore {
namespace {

TEST(SummaryText, CountsEveryCaseTheOfficeFollowsUp) {
    scoring::ExamSummary s;
    s.mapped = true;
    s.sheetsScored = 41;
    s.studentsGraded = 39;
    s.absent = 1;
    s.unassigned = 1;
    s.duplicates = 0;
    s.forReview = 3;
    s.unread = 2;
    s.meanPoints = 14.125;
    s.meanPercent = 70.625;
    s.grades = {{"ndst", 4}, {"dst", 30}, {"bdb", 5}};
    EXPECT_EQ(summaryText(s),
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

TEST(SummaryText, WithoutAMapSpeaksOfSheetsNotStudents) {
    scoring::ExamSummary s;
    s.sheetsScored = 2;
    s.studentsGraded = 2;
    s.meanPoints = 1;
    s.meanPercent = 50;
    const std::string text = summaryText(s);
    EXPECT_NE(text.find("kart z oceną (bez mapy kart: bez studentów): 2\n"), std::string::npos);
    EXPECT_EQ(text.find("nieobecnych"), std::string::npos);
    EXPECT_NE(text.find("średni wynik: 1 pkt (50%)"), std::string::npos);
    EXPECT_EQ(progressText(1200, 100000), "Karty: 1200 z 100000");
}

}  // namespace
}  // namespace sheetscore
