/*
 * Runs excelInput over a table of texts and checks the kind it chooses and, for numbers and dates,
 * the exact value. Many cases sit just inside or just outside a rule, so a loosened or tightened
 * parser shows up as a named failure.
 */
#include "workbooks/office/excel_input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace office {
namespace {

struct InputCase {
    // This becomes part of the GoogleTest name through the generator at the end, so it must be
    // unique and made of letters and digits.
    std::string name;
    std::string text;
    ExcelInput::Kind kind;
    double number;
};

// Makes a failure show the case name instead of the bytes of the struct.
void PrintTo(const InputCase& c, std::ostream* out) {
    *out << c.name;
}

class ExcelInputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(ExcelInputTest, StoresTheTextAsExcelWould) {
    const InputCase& c = GetParam();
    const ExcelInput input = excelInput(c.text);
    EXPECT_EQ(input.kind, c.kind) << c.text;
    // For a text the number has no meaning, so the 0 in those rows is not compared.
    if (c.kind != ExcelInput::Kind::Text) {
        EXPECT_EQ(input.number, c.number) << c.text;
    }
}

using Kind = ExcelInput::Kind;

// The pairs mark the limits. Fifteen digits are a number and sixteen a text, but leading zeros do
// not count: "000123456789012345" still passes. 1900-03-01 is the first accepted date, with serial
// 61, while 1900-02-28 is a real day but too early. "2026-1-30" fails because it has nine
// characters instead of ten, and "-A1" because A1 is not all digits once the sign is removed.
// 2026-01-30 gives 46052, the days from 1899-12-30.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExcelInputTest,
    ::testing::Values(InputCase{"WholeNumber", "500002", Kind::Number, 500002},
                      InputCase{"LeadingZerosAreLost", "007", Kind::Number, 7},
                      InputCase{"NegativeNumber", "-12", Kind::Number, -12},
                      InputCase{"PlusSign", "+12", Kind::Number, 12},
                      InputCase{"DecimalComma", "3,5", Kind::Number, 3.5},
                      InputCase{"NegativeDecimal", "-0,25", Kind::Number, -0.25},
                      InputCase{"FifteenDigits", "123456789012345", Kind::Number,
                                123456789012345.0},
                      InputCase{"SixteenDigitsStayText", "1234567890123456", Kind::Text, 0},
                      InputCase{"ZerosBeforeFifteenDigits", "000123456789012345", Kind::Number,
                                123456789012345.0},
                      InputCase{"DecimalPointStaysText", "3.5", Kind::Text, 0},
                      InputCase{"CommaWithoutFractionStaysText", "3,", Kind::Text, 0},
                      InputCase{"TwoCommasStayText", "1,5,6", Kind::Text, 0},
                      InputCase{"BlanksStayText", " 12", Kind::Text, 0},
                      InputCase{"LoneMinusStaysText", "-", Kind::Text, 0},
                      InputCase{"FormulaStaysText", "=1+2", Kind::Text, 0},
                      InputCase{"MinusFormulaStaysText", "-A1", Kind::Text, 0},
                      InputCase{"AtSignStaysText", "@SUM(A1)", Kind::Text, 0},
                      InputCase{"PlusTextStaysText", "+dst", Kind::Text, 0},
                      InputCase{"YearRangeStaysText", "2025/2026", Kind::Text, 0},
                      InputCase{"EmptyStaysText", "", Kind::Text, 0},
                      InputCase{"IsoDate", "2026-01-30", Kind::Date, 46052},
                      InputCase{"LeapDay", "2024-02-29", Kind::Date, 45351},
                      InputCase{"FirstOfMarch1900", "1900-03-01", Kind::Date, 61},
                      InputCase{"BeforeExcelsLeapDayStaysText", "1900-02-28", Kind::Text, 0},
                      InputCase{"NoSuchDayStaysText", "2026-02-29", Kind::Text, 0},
                      InputCase{"MonthThirteenStaysText", "2026-13-01", Kind::Text, 0},
                      InputCase{"DayFirstDateStaysText", "30.01.2026", Kind::Text, 0},
                      InputCase{"ShortIsoDateStaysText", "2026-1-30", Kind::Text, 0}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

}  // namespace
}  // namespace office
