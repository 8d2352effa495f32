/*
 * Places sample titles with the real fonts and runs checkPrintWeights on them. Each case either
 * has to pass without an exception or has to be refused with a message that gives the weight, the
 * kind of mark and the text itself.
 */
#include "recognisers/sheetform/print_weights.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "recognisers/sheetform/form_places.h"
#include "testsupport/case_name.h"

namespace sheetform {
namespace {

struct WeightCase {
    const char* name;
    std::string text;
    const char* refusal;  // what the message says, or nullptr for a text that prints
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const WeightCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintWeights : public ::testing::TestWithParam<WeightCase> {
  protected:
    // Members are built in the order they are declared, and the setter is made from the fonts, so
    // `fonts` must stay first.
    const FormFonts fonts;
    const TextSetter setter{fonts};
};

// Set as a title, between the number block and the upper marker band.
TEST_P(PrintWeights, RefuseATextOnlyWhenASurveyWouldTakePartOfItForAMark) {
    const WeightCase& c = GetParam();
    const PlacedText title = setter.place(c.text, places::titleStyle, places::titleWidth,
                                          Align::Centre, Rest::InkMiddle, {1240, 2993});
    if (!c.refusal) {
        EXPECT_NO_THROW(checkPrintWeights(fonts, title));
        return;
    }
    try {
        checkPrintWeights(fonts, title);
        // Reached only when nothing was thrown; an exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "printed";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
    }
}

// A refusal names the first weight that fails, in the order drawn, light, heavy. "printed heavily"
// for the black squares thus also says that they pass as drawn and printed light.
INSTANTIATE_TEST_SUITE_P(
    Titles, PrintWeights,
    ::testing::Values(
        WeightCase{"polishLettersAndCapitals", "Wytrzymałość Materiałów – ŻÓŁĆ, MMXXVI", nullptr},
        WeightCase{"roundLetters", "OOOO QQQQ ÓÓÓ ● oooo ąąą 8888 0000", nullptr},
        // U+2588: a run of them is one solid bar.
        WeightCase{"fullBlocks", "████████████", "as drawn, a part of it would be read as a blot"},
        WeightCase{"anAtSign", "mail@uczelnia",
                   "as drawn, a part of it would be read as a circle, box"},
        WeightCase{"blackSquares", "■■■",
                   "printed heavily, a part of it would be read as a circle, box"},
        WeightCase{"wideCapitalsInARow", "MMMM WWWW MMXXVI", nullptr}),
    testsupport::CaseName());

}  // namespace
}  // namespace sheetform
