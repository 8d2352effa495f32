/*
 * Pins the exact text of the Excel formulas for grades, check terms and running sums, and works
 * out the check term's value for sample grades through WartoscKontrolna. Formulas are compared
 * character by character, so even a space inside one counts.
 */
#include "workbooks/formulas/formuly.h"

#include <gtest/gtest.h>

#include <ostream>

#include "testsupport/case_name.h"
#include "workbooks/formulas/test_support/wartosc_kontrolna.h"
#include "workbooks/formulas/wyraz_kontrolny.h"

namespace formulas {

namespace {

struct Skala {
    const char* name;
    std::string litera;
    std::string wiersz;
    int numer;
    std::string formula;
};

void PrintTo(const Skala& c, std::ostream* os) {
    *os << c.name;
}

class FormulaSkaliTest : public testing::TestWithParam<Skala> {};

TEST_P(FormulaSkaliTest, JoinsFifteenParts) {
    EXPECT_EQ(FormulaSkali(GetParam().litera, GetParam().wiersz, GetParam().numer),
              GetParam().formula);
}

// Scale 1 reads table column 1+1, the second. An unknown grade makes VLOOKUP fail and a blank
// table cell comes back as 0; both end in "nie ma".
const std::string SkalaJ12 =
    "=IF(TRIM(J12)=\"\",\"\", IF(ISERROR(VLOOKUP(J12,skala,1+1 ,FALSE)=0),\"nie ma\", "
    "IF(VLOOKUP(J12,skala,1+1,FALSE)=0, \"nie ma\", VLOOKUP(J12,skala,1+1,FALSE))))";

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaSkaliTest,
    testing::Values(
        Skala{"ScaleOne", "J", "12", 1, SkalaJ12},
        Skala{"ScaleZeroCountsAsOne", "J", "12", 0, SkalaJ12},
        Skala{"ANegativeScaleCountsAsOne", "J", "12", -3, SkalaJ12},
        Skala{"ScaleThreeInColumnI", "I", "10", 3,
              "=IF(TRIM(I10)=\"\",\"\", IF(ISERROR(VLOOKUP(I10,skala,1+3 ,FALSE)=0),\"nie ma\", "
              "IF(VLOOKUP(I10,skala,1+3,FALSE)=0, \"nie ma\", VLOOKUP(I10,skala,1+3,FALSE))))"}),
    testsupport::CaseName());

TEST(FormulaKontrolna, EmptyForAnEmptyGradeOrPersonElseTheTermTimesThePerson) {
    EXPECT_EQ(FormulaKontrolna("J10", "D10"),
              "=IF(J10=\"\",\"\",IF(ISBLANK(D10),\"\", "
              "(CODE(MID(J10&\"XYZ\",1,1))*7+CODE(MID(J10&\"XYZ\",2,1))*3"
              "+CODE(MID(J10&\"XYZ\",3,1))*1) * D10))");
}

TEST(WyrazKontrolny, AShortGradeIsPaddedWithTheFiller) {
    // Weights 7, 3 and 1 apply to the first three characters, with XYZ filling up a short grade:
    // "d" gives 100 * 7 + 88 * 3 + 89 = 1053.
    EXPECT_EQ(WartoscKontrolna("d"), 'd' * 7 + 'X' * 3 + 'Y' * 1);
    EXPECT_EQ(WartoscKontrolna(""), 'X' * 7 + 'Y' * 3 + 'Z' * 1);
    EXPECT_EQ(WartoscKontrolna("+db"), '+' * 7 + 'd' * 3 + 'b' * 1);
    // The literal is split because a hex escape takes in all hex digits that follow, so the c
    // after B9 would be swallowed. Characters past the third do not change the value.
    EXPECT_EQ(WartoscKontrolna("celuj\xB9"
                               "cy"),
              'c' * 7 + 'e' * 3 + 'l' * 1);
}

struct Suma {
    const char* name;
    bool kolumnaTerminu;
    int wiersz;
    std::string formula;
};

void PrintTo(const Suma& c, std::ostream* os) {
    *os << c.name;
}

class FormulaSumyTest : public testing::TestWithParam<Suma> {};

TEST_P(FormulaSumyTest, AddsTheRowsTermToTheSumAbove) {
    TProtokol protokol("");
    // Decides which columns the formula names, so it comes before the call: L and M without the
    // attempt column, M and N with it.
    protokol.UstawKolumnySum(GetParam().kolumnaTerminu);
    EXPECT_EQ(FormulaSumy(protokol, GetParam().wiersz), GetParam().formula);
}

// A term that is an error or empty carries the sum above on unchanged, so one bad row does not
// spoil the total. Row 10 builds on M9, row 123 on M122.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaSumyTest,
    testing::Values(
        Suma{"WithoutTheAttemptColumn", false, 10,
             "=IF(ISERROR(L10), M9, IF(L10=\"\", M9, M9+L10))"},
        Suma{"WithTheAttemptColumn", true, 10, "=IF(ISERROR(M10), N9, IF(M10=\"\", N9, N9+M10))"},
        Suma{"ALaterRow", false, 123, "=IF(ISERROR(L123), M122, IF(L123=\"\", M122, M122+L123))"}),
    testsupport::CaseName());

TEST(FormulaSumyKontrolnej, ShowsTheSumOfTheLastRow) {
    TProtokol protokol("");
    protokol.UstawKolumnySum(false);
    EXPECT_EQ(FormulaSumyKontrolnej(protokol, 25), "=\"S:\" & M25");
    // Setting the columns again on the same protocol moves the sum from M to N.
    protokol.UstawKolumnySum(true);
    EXPECT_EQ(FormulaSumyKontrolnej(protokol, 9), "=\"S:\" & N9");
}

}  // namespace

}  // namespace formulas
