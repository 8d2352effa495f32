#include "recognisers/sheetform/form_template.h"

#include <gtest/gtest.h>

#include "recognisers/sheetform/test_support/field_centres.h"
#include "recognition/component_survey.h"
#include "recognition/template_layout.h"
#include "recognition/test_support/test_support.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace sheetform {
namespace {

class RenderedTemplate : public ::testing::Test {
  protected:
    const testsupport::TemporaryDirectory work;
    const std::string file = work.file("wzorzec.bmp").string();

    void SetUp() override {
        recognition::setMeasures(300);
        writeTemplateBmp(file, FormArtwork("Egzamin – zażółć gęślą jaźń", Language::Polish));
    }
};

// sheetgen draws its test sheets from the same description: the fields lie where they lie on
// its template, up to how cairo and sheetgen's pixel test round a thin ring's edge (0.29 px).
TEST_F(RenderedTemplate, GivesTheFieldTableOfSheetgensTemplate) {
    const std::string drawn = work.file("drawn.bmp").string();
    sheetgen::writeBmp(sheetgen::drawTemplate(), drawn);
    const auto rendered = sheetform_test::fieldCentres(file);
    const auto expected = sheetform_test::fieldCentres(drawn);
    ASSERT_EQ(rendered.size(), 274u);
    ASSERT_EQ(expected.size(), rendered.size());
    EXPECT_LE(sheetform_test::largestShift(rendered, expected), 0.5);
}

// Every other component is text, too low to be square from the size of a circle up and too
// small for a marker.
TEST_F(RenderedTemplate, HoldsTextComponentsThatNoSurveyCanTakeForAMark) {
    TestImg image;
    image.readBmp(file.c_str());
    recognition::ComponentSurvey survey(image);
    int marks = 0;
    int texts = 0;
    while (survey.next()) {
        const recognition::ComponentStats& c = survey.stats();
        if (recognition::isTemplateMark(c)) {
            ++marks;
            continue;
        }
        ++texts;
        EXPECT_LE(c.yExt(), 27) << "at " << c.minX << "," << c.minY;
        EXPECT_LT(c.n, 1500) << "at " << c.minX << "," << c.minY;
    }
    EXPECT_EQ(marks, recognition::templateMarkCount);
    EXPECT_GT(texts, 500) << "the labels, title and instructions are drawn";
}

}  // namespace
}  // namespace sheetform
