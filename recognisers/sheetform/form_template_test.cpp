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

// Every other component is text or a line: the template survey accepts exactly the marks, and
// a sheet's marker survey finds the four corner markers and nothing that refuses the sheet.
TEST_F(RenderedTemplate, HoldsTextsAndLinesThatNoSurveyTakesForAMark) {
    TestImg image;
    image.readBmp(file.c_str());
    recognition::ComponentSurvey survey(image);
    int marks = 0;
    int others = 0;
    while (survey.next()) {
        if (recognition::isTemplateMark(survey.stats()))
            ++marks;
        else
            ++others;
    }
    EXPECT_EQ(marks, recognition::templateMarkCount);
    EXPECT_GT(others, 500) << "the labels, title and instructions are drawn";
    const recognition::MarkerSurvey markers = image.surveyMarkers();
    EXPECT_FALSE(markers.refusal.has_value());
    EXPECT_EQ(markers.markers.size(), 4u);
    EXPECT_TRUE(markers.suspectedLines.empty());
}

}  // namespace
}  // namespace sheetform
