/*
 * Checks the exact text of wyniki.csv and oceny.txt for one small exam that goes through the real
 * scorer. The exam has one student with a sheet and one without, so both shapes of a result row
 * are covered. The texts also pin down the quoting, the decimal commas and the encodings.
 */
#include "recognisers/sheetscore/results_files.h"

#include <gtest/gtest.h>

#include "recognisers/scoring/code_page.h"
#include "recognisers/sheetscore/test_support/results_text.h"

namespace sheetscore {
namespace {

using scoring::Points;

// The sheet's code {1, 0} is the one the map gives student 101, which joins the two; no sheet
// carries {2, 0}, so student 102 has none. The score is 1 - 0.25 = 0.75 of 2, or 37.5 %, below the
// 50 % that dst needs.
scoring::ExamResults exam() {
    const scoring::AnswerKey key = scoring::readAnswerKey(
        "pytania = 2\nujemne = 0.25\nprogi = 50 dst\nwariant 0 = A B\n", "klucz.txt");
    scoring::SheetMap map;
    map.add({{{{1, 0}, {"101", "Żółkiewska; \"Ala\"", "Łucja"}}, "karty.csv", 2},
             {{{2, 0}, {"102", "Nowak", "Jan"}}, "karty.csv", 3}});
    scoring::Records records;
    records.file = "records.txt";
    scoring::SheetRecord sheet;
    sheet.number = 5;
    sheet.numbers = scoring::encodeSheetCode({1, 0});
    sheet.answers[0] = 1;  // question 1: A, right
    sheet.answers[7] = 1;  // question 2: C, wrong
    records.sheets.push_back(sheet);
    return scoring::scoreExam(key, records, map, {}, {});
}

TEST(ResultsCsv, IsWhatAPolishSpreadsheetOpens) {
    const scoring::AnswerKey key = scoring::readAnswerKey(
        "pytania = 2\nujemne = 0.25\nprogi = 50 dst\nwariant 0 = A B\n", "klucz.txt");
    const std::string csv = resultsCsv(key, exam());
    EXPECT_EQ(csv,
              "\xEF\xBB\xBFnumerAlbumu;nazwisko;imie;karta;wariant;punkty;maksimum;procent;ocena;"
              "dobre;zle;puste;podwojne;uwagi;p1;p2\r\n"
              "101;\"Żółkiewska; \"\"Ala\"\"\";Łucja;5;A;0,75;2;37,5;ndst;1;1;0;0;;1;-0,25\r\n"
              "102;Nowak;Jan;;;;;;;;;;;brak karty (nieobecny);;\r\n");
}

// Student 102 has no grade in this exam and so gets no line.
TEST(GradeList, HoldsTheGradedStudentsInTheProtocolFormat) {
    const std::string list = gradeList(exam());
    EXPECT_EQ(scoring::fromCp1250(list),
              "[Naglowek]\r\nDaneRekordu=numerAlbumu;nazwisko;imie;ocena\r\n[ListaStudentow]\r\n"
              "101;\"Żółkiewska; \"\"Ala\"\"\";Łucja;ndst\r\n");
    // Windows-1250 bytes: "Ż" is 0xAF, "ó" 0xF3, "ł" 0xB3, "Ł" 0xA3.
    EXPECT_NE(list.find("\xAF\xF3\xB3kiewska"), std::string::npos);
    EXPECT_NE(list.find("\xA3ucja"), std::string::npos);
}

}  // namespace
}  // namespace sheetscore
