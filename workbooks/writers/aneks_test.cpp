/*
 * Checks the annex against a fake office that records calls and keeps saved sheets in memory. Each
 * test adds the protocol file first and the additional lists after it, runs the writer through the
 * fixture, then reads cells, formulas or reports back. In a data row the twelfth field is the
 * attempt, the thirteenth the grade and the fourteenth the scale; on the sheet, rows start at row
 * 10.
 */
#include "workbooks/writers/aneks.h"

#include <gtest/gtest.h>

#include "workbooks/formulas/formuly.h"
#include "workbooks/writers/test_support/writer_test_fixture.h"

namespace writers {

namespace {

using office::CellValue;

class UtworzAneksTest : public WriterTest {
  protected:
    bool Utworz() { return UtworzAneks(lista_, excel_, pominiete_); }
};

TEST_F(UtworzAneksTest, ListsFollowEachOtherWithRunningOrdinals) {
    // The header takes its number from row 0, blank here, so B4 shows just /A; the file name still
    // carries the 1234 of the second row.
    Dodaj("egz.txt", {";MAT1;Matematyka;9;9;Pierwszy;P;1;S;G;N;;db;1",
                      "1234;MAT1;Matematyka;8;8;Drugi;D;1;S;G;N;;db;1"});
    Dodaj("l1.txt", {";;;2;2;Zz;Z;1;S;G;N;;db;1", ";;;1;1;Aa;A;1;S;G;T;;3;1"});
    Dodaj("l2.txt", {";;;3;3;Bb;B;1;S;G;N;;dst;3"});
    ASSERT_TRUE(Utworz());
    EXPECT_EQ(pominiete_, 0);
    // The macro argument 3 counts the rows of both lists together; the protocol's own two rows are
    // not written.
    EXPECT_EQ(
        excel_.calls,
        (std::vector<std::string>{
            "open formXLS.xls", "add protXLS_.xlt", "run formXLS.xls!gen_naglowek(PIERWSZY TERMIN)",
            "run formXLS.xls!gen_obramowanie(3)", "close /dane/egz_1234_aneks.xls"}));
    const testsupport::FakeSheet& arkusz = excel_.saved.at("/dane/egz_1234_aneks.xls");
    EXPECT_EQ(arkusz.at("B4").value, CellValue(std::string("/A")));
    EXPECT_EQ(arkusz.at("B5").value, CellValue(std::string("MAT1\xA0Matematyka")));
    // l1 is sorted into Aa, Zz before l2 follows, so Bb gets ordinal 3 although its list starts
    // anew.
    const std::pair<std::string, CellValue> wiersze[] = {
        {"A10", std::int32_t{1}},   {"B10", std::string("Aa")}, {"A11", std::int32_t{2}},
        {"B11", std::string("Zz")}, {"A12", std::int32_t{3}},   {"B12", std::string("Bb")},
        {"I12", std::int32_t{3}}};
    for (const auto& [komorka, wartosc] : wiersze)
        EXPECT_EQ(arkusz.at(komorka).value, wartosc) << komorka;
    EXPECT_TRUE(arkusz.at("A10").bold && arkusz.at("E10").italic);
    EXPECT_EQ(arkusz.at("J12").formula, FormulaSkali("I", "12", 3));
    // Running total: an error or blank in L12 repeats M11, otherwise L12 is added to it. A8 points
    // at the total of the last row.
    EXPECT_EQ(arkusz.at("M12").formula, "=IF(ISERROR(L12), M11, IF(L12=\"\", M11, M11+L12))");
    EXPECT_EQ(arkusz.at("A8").formula, "=\"S:\" & M12");
    EXPECT_EQ(arkusz.hiddenColumns, (std::set<std::string>{"L", "M"}));
    EXPECT_EQ(lista_.Protokol(2)->KolumnaSumy, "M");
}

TEST_F(UtworzAneksTest, EmptyListsGiveTheHeaderOnly) {
    Dodaj("egz.txt", {"1234;MAT1;Matematyka;8;8;Drugi;D;1;S;G;N;;db;1"},
          withFirstLine(testsupport::Naglowek, "TypEgzaminu=POPRAWKOWY"));
    Dodaj("l1.txt", {});
    ASSERT_TRUE(Utworz());
    const testsupport::FakeSheet& arkusz = excel_.saved.at("/dane/egz_1234_aneks.xls");
    EXPECT_EQ(arkusz.at("B4").value, CellValue(std::string("1234/A")));
    EXPECT_EQ(arkusz.leftFooter, "Protok\xF3\xB3 nr 1234/A, przedmiot MAT1");
    // With no rows the total refers to row 9, the one above the first data row.
    EXPECT_EQ(arkusz.at("A8").formula, "=\"S:\" & N9");
    EXPECT_EQ(excel_.calls.at(3), "run formXLS.xls!gen_obramowanie(0)");
    EXPECT_FALSE(arkusz.has("A10"));
    EXPECT_EQ(arkusz.hiddenColumns, (std::set<std::string>{"M", "N"}));
}

TEST_F(UtworzAneksTest, AnExamTypeWithAttemptsGivesTheAnnexTheAttemptColumn) {
    Dodaj("egz.txt", {"7;MAT1;Matematyka;8;8;Drugi;D;1;S;G;N;2;db;1"},
          withFirstLine(testsupport::Naglowek, "TypEgzaminu=POPRAWKOWY"));
    // The attempt goes to I, which moves the grade to J and the scale formula to K. The blank
    // grade of the second row leaves J11 an empty value.
    Dodaj("l1.txt", {";;;1;1;Aa;A;1;S;G;N;3;+dst;2", ";;;2;2;Bb;B;1;S;G;N;4;;1"});
    ASSERT_TRUE(Utworz());
    EXPECT_EQ(excel_.calls.at(2), "run formXLS.xls!gen_naglowek(POPRAWKOWY)");
    const testsupport::FakeSheet& arkusz = excel_.saved.at("/dane/egz_7_aneks.xls");
    const std::pair<std::string, CellValue> komorki[] = {{"A3", true},
                                                         {"I10", std::string("3")},
                                                         {"J10", office::Fixed{35000}},
                                                         {"I11", std::string("4")},
                                                         {"J11", CellValue()}};
    for (const auto& [komorka, wartosc] : komorki)
        EXPECT_EQ(arkusz.at(komorka).value, wartosc) << komorka;
    EXPECT_EQ(arkusz.at("J10").colorIndex, 35);
    EXPECT_FALSE(arkusz.at("J10").locked || arkusz.at("K10").locked);
    EXPECT_EQ(arkusz.at("K10").formula, FormulaSkali("J", "10", 2));
    EXPECT_EQ(arkusz.at("M10").formula, FormulaKontrolna("K10", "D10"));
    EXPECT_EQ(arkusz.at("N11").formula, "=IF(ISERROR(M11), N10, IF(M11=\"\", N10, N10+M11))");
    EXPECT_EQ(arkusz.at("A8").formula, "=\"S:\" & N11");
    EXPECT_FALSE(arkusz.has("L10"));
    EXPECT_EQ(lista_.Protokol(1)->KolumnaKontrolna, "M");
}

TEST_F(UtworzAneksTest, RowFailuresAreReportedAndOfficeFailuresEndTheWriting) {
    Dodaj("egz.txt", {"1;M;Mat;8;8;Drugi;D;1;S;G;N;;db;1"});
    Dodaj("l1.txt", {";;;1;1;Aa;A;1;S;G;N;;db;1", ";;;2;2;Bb;B;1;S;G;N;;db;1"});
    excel_.failingText = "Aa";
    ASSERT_TRUE(Utworz());
    EXPECT_EQ(pominiete_, 1);
    EXPECT_EQ(Wyjscie(), "Nie zapisano wiersza: /dane/l1.txt(lp: 1): cannot write Aa\n");
    // Bb stays in row 11: the failed first row keeps its place.
    EXPECT_EQ(excel_.saved.at("/dane/egz_1_aneks.xls").at("B11").value,
              CellValue(std::string("Bb")));

    // The same lists are written again, now without an office to connect to, so the run ends with
    // false and not with a skipped row.
    excel_.refuseConnection = true;
    EXPECT_FALSE(Utworz());
    EXPECT_NE(Wyjscie().find("Wystąpił błąd krytyczny!\rno office engine\n"), std::string::npos);
}

}  // namespace

}  // namespace writers
