// Whole generated sheets: template set-up, recognition results and refused sheets.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "imagecore/scan_exception.h"
#include "recognition/sheet_reading.h"
#include "recognition/template_weight.h"
#include "recognition/test_support/generated_sheets.h"

namespace recognition {

namespace {

// Gives these tests their own suite name on the shared fixture, and is the base of
// SheetRefusalTest too.
class SheetRecognitionTest : public GeneratedTemplateTest {};

}  // namespace

TEST_F(SheetRecognitionTest, TemplateGivesTheFieldTable) {
    // Stops the test on a mismatch, because the loop indexes up to 278.
    ASSERT_EQ(TestImg::fields.size(), 279u);
    for (int placeholder : {18, 19, 20, 21, 278}) {
        EXPECT_EQ(TestImg::fields[placeholder].x, 0);
        EXPECT_EQ(TestImg::fields[placeholder].y, 0);
    }
}

// sheetform checks its forms against the template picture it draws, without a file.
TEST_F(SheetRecognitionTest, ATemplatePictureGivesTheTableOfItsFileInPlaceOfAnEarlierOne) {
    // A copy, because setupFromTemplate writes the static table that is compared afterwards.
    const std::vector<Pair> fromFile = TestImg::fields;
    TestImg picture;
    picture.readBmp("wzorzec.bmp");
    TestImg::setupFromTemplate(300, picture);
    // Run again on a filled table: if entries were appended rather than replaced, the fixture's
    // 279 would have grown to 837.
    TestImg::setupFromTemplate(300, picture);
    ASSERT_EQ(TestImg::fields.size(), fromFile.size());
    for (std::size_t i = 0; i < fromFile.size(); ++i) {
        EXPECT_EQ(TestImg::fields[i].x, fromFile[i].x) << i;
        EXPECT_EQ(TestImg::fields[i].y, fromFile[i].y) << i;
    }
}

TEST_F(SheetRecognitionTest, APictureThatIsNoTemplateIsRefusedAndTheTableKept) {
    const std::vector<Pair> before = TestImg::fields;
    // The table is static, so a failed set-up that had already changed it would spoil later
    // readings. Its size and the first answer's entry, 22, are checked below.
    EXPECT_THROW(TestImg::setupFromTemplate(300, emptyImage(2480, 3508)), std::runtime_error);
    EXPECT_EQ(TestImg::fields.size(), before.size());
    EXPECT_EQ(TestImg::fields[22].x, before[22].x);
}

// A blank printed too dark: its rings are too heavy for the survey's circles, and the hint says so.
TEST_F(SheetRecognitionTest, ATemplateOfHeavyRingsIsRefusedAndTheHintSaysWhy) {
    TestImg picture;
    picture.readBmp("wzorzec.bmp");
    EXPECT_EQ(ringWeightHint(picture), "");
    TestImg heavy = picture;
    heavy.dilateX8(1);
    // Measured into a local table, which keeps the shared TestImg::fields out of this failure.
    std::vector<Pair> table;
    EXPECT_THROW(heavy.measureFields(table), std::runtime_error);
    const std::string hint = ringWeightHint(heavy);
    // rfind with position 0 tests for a prefix. The text is cut after "up to", so the heaviest
    // ring's exact size is not pinned down.
    EXPECT_EQ(hint.rfind("265 of the template's rings have more than 315 pixels (up to ", 0), 0u)
        << hint;
    EXPECT_NE(hint.find("too dark to serve as the template; draw one instead with: sheetform "
                        "template wzorzec.bmp"),
              std::string::npos)
        << hint;
}

TEST_F(SheetRecognitionTest, ReadsEveryMarkAndNumberOfDistortedSheets) {
    std::mt19937 rng(2024);
    for (int sheet = 0; sheet < 3; ++sheet) {
        const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
        sheetgen::Distortion distortion = sheetgen::Distortion::random(rng);
        // Overrides whatever was drawn at random, so exactly one of the three sheets carries the
        // line.
        distortion.line = sheet == 1;
        EXPECT_EQ(recognise(sheetgen::drawSheet(content, distortion)),
                  sheetgen::expectedResult(content))
            << "sheet " << sheet;
    }
}

TEST_F(SheetRecognitionTest, ReadsExtremeContents) {
    sheetgen::SheetContent full;
    full.answers.fill(true);
    // Numbers with all their bits set: 511 is nine ones in binary, 7 is three.
    full.numbers = {511, 511, 7, 7};
    EXPECT_EQ(recognise(sheetgen::drawSheet(full, sheetgen::Distortion::none())),
              sheetgen::expectedResult(full));
    const sheetgen::SheetContent empty;
    EXPECT_EQ(recognise(sheetgen::drawSheet(empty, sheetgen::Distortion::none())),
              sheetgen::expectedResult(empty));
}

TEST_F(SheetRecognitionTest, ScannerLineIsLoggedAndTolerated) {
    sheetgen::Distortion distortion;
    distortion.line = true;
    const sheetgen::SheetContent content;
    EXPECT_EQ(recognise(sheetgen::drawSheet(content, distortion)),
              sheetgen::expectedResult(content));
    // The box sizes are max - min, one less than the pixels across: a solid line of 5 x 1001
    // pixels has 5005 pixels but sizes 4 and 1000. Weight is then 5005 / (4 * 1000) = 1.25125,
    // above 1 for a solid shape, and thinness 4 / 1000 = 0.004.
    EXPECT_EQ(log(),
              "  Big component found: 5005.\n  xSize is 4 ySize is 1000.\n"
              "  Enclosing box is [1100,1104]x[800,1800].\n  Limit is: 4608.\n"
              "  Weight is: 1.25125.\n  Thinnes is: 0.004.\n"
              "  Line suspected. Processing with fingers crossed. 2\n");
}

TEST_F(SheetRecognitionTest, BlotRefusesTheSheet) {
    // A solid square of 100 x 100 pixels: weight 10000 / (99 * 99) = 1.0203 and thinness 99 / 99 =
    // 1, so unlike the line it is not tolerated although both exceed the limit of 4608.
    const std::string report =
        "  Big component found: 10000.\n  xSize is 99 ySize is 99.\n"
        "  Enclosing box is [1050,1149]x[1650,1749].\n  Limit is: 4608.\n"
        "  Weight is: 1.0203.\n  Thinnes is: 1.\n  Wrong image. Skipping scan nr 2";
    testing::internal::CaptureStdout();
    try {
        recognise(sheetgen::drawSheet({}, sheetgen::Distortion::none(), sheetgen::Defect::Blot));
        // Not FAIL(), which would return at once and leave standard output captured.
        ADD_FAILURE() << "the sheet was recognised";
    } catch (const ScanException& e) {
        EXPECT_EQ(e.what(), report);
    }
    // A blot is reported both here and in the log, each time with a newline that the exception's
    // text lacks.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), report + "\n");
    EXPECT_EQ(log(), report + "\n");
}

TEST_F(SheetRecognitionTest, MissingMarkerRefusesTheSheet) {
    testing::internal::CaptureStdout();
    try {
        recognise(
            sheetgen::drawSheet({}, sheetgen::Distortion::none(), sheetgen::Defect::MissingMarker));
        ADD_FAILURE() << "the sheet was recognised";
    } catch (const ScanException& e) {
        // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(e.what(), "Incorrect number of markers: required 4 markers, found 3");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Incorrect number of markers: required 4 markers, found 3\n");
    // A wrong marker count goes to standard output only, unlike a blot.
    EXPECT_EQ(log(), "");
}

TEST_F(SheetRecognitionTest, ReadingGivesTheRecordTextAndPlacesEveryFieldOnItsMark) {
    std::mt19937 rng(77);
    for (int sheet = 0; sheet < 3; ++sheet) {
        const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
        sheetgen::Distortion distortion = sheetgen::Distortion::random(rng);
        distortion.line = sheet == 2;
        const TestImg image = scanned(sheetgen::drawSheet(content, distortion));
        // Captured around readSheet alone, to show that reading by itself prints nothing. gtest
        // allows one capture at a time, so each pass must end its own before the next begins.
        testing::internal::CaptureStdout();
        const SheetReading reading = image.readSheet();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // Must hold before resultText is called, which throws for a refused sheet.
        ASSERT_FALSE(reading.refused()) << "sheet " << sheet;
        EXPECT_EQ(reading.resultText(250), sheetgen::expectedResult(content)) << "sheet " << sheet;
        // A tolerated line is handed back in the survey; the log stays empty, as checked after the
        // loop.
        EXPECT_EQ(reading.survey.suspectedLines.size(), distortion.line ? 1u : 0u);
        ASSERT_EQ(reading.fields.size(), 279u);
        // Built from the distortion the sheet was drawn with, so it maps a mark's place on the
        // form to its expected place in the scan.
        const sheetgen::Placement placement(distortion);
        for (int i = 0; i < sheetgen::answerCount; ++i) {
            const sheetgen::Point mark =
                placement.toScan(sheetgen::answerMark(i / sheetgen::optionsPerQuestion,
                                                      i % sheetgen::optionsPerQuestion)
                                     .centre);
            // The answers start at entry 22, after the placeholders 18 to 21, and run question by
            // question: i / optionsPerQuestion is the question, the remainder the option.
            const FieldReading& field = reading.fields[22 + i];
            // The place found may be off by up to 3 pixels along each axis.
            EXPECT_NEAR(field.x, mark.x, 3) << "sheet " << sheet << " answer " << i;
            EXPECT_NEAR(field.y, mark.y, 3) << "sheet " << sheet << " answer " << i;
            // An entry without a verdict equals neither 1 nor 0, so an unjudged answer fails here,
            // as does a verdict of -1.
            EXPECT_EQ(field.verdict, content.answers[i] ? 1 : 0);
        }
        for (int placeholder : {18, 19, 20, 21, 278})
            EXPECT_FALSE(reading.fields[placeholder].verdict.has_value());
    }
    EXPECT_EQ(log(), "");
}

namespace {

// One defect with the refusal it must lead to. name becomes part of the test's name, so it may
// hold only letters, digits and underscores; blot is set only for a wrong image.
struct RefusalCase {
    const char* name;
    sheetgen::Defect defect;
    RefusalKind kind;
    int markersFound;
    std::string text;
    std::optional<ComponentStats> blot;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills just the five members the refusal test compares; the others keep what ComponentStats
// starts with.
ComponentStats box(int n, int minX, int maxX, int minY, int maxY) {
    ComponentStats s;
    s.n = n;
    s.minX = minX;
    s.maxX = maxX;
    s.minY = minY;
    s.maxY = maxY;
    return s;
}

// The blot is met with two markers accepted, hence 2 there; with a marker missing the survey ends
// with 3.
const RefusalCase refusalCases[] = {
    {"BlotIsAWrongImageWithItsBox", sheetgen::Defect::Blot, RefusalKind::wrongImage, 2,
     "  Big component found: 10000.\n  xSize is 99 ySize is 99.\n"
     "  Enclosing box is [1050,1149]x[1650,1749].\n  Limit is: 4608.\n"
     "  Weight is: 1.0203.\n  Thinnes is: 1.\n  Wrong image. Skipping scan nr 2",
     box(10000, 1050, 1149, 1650, 1749)},
    {"MissingMarkerIsAMarkerCount", sheetgen::Defect::MissingMarker, RefusalKind::markerCount, 3,
     "Incorrect number of markers: required 4 markers, found 3", std::nullopt},
};

// WithParamInterface adds the parameter to a fixture that is not itself parameterised.
class SheetRefusalTest : public SheetRecognitionTest,
                         public testing::WithParamInterface<RefusalCase> {};

}  // namespace

TEST_P(SheetRefusalTest, ReadingNamesTheFailureAndReportsNothing) {
    const RefusalCase& c = GetParam();
    const TestImg image = scanned(sheetgen::drawSheet({}, sheetgen::Distortion::none(), c.defect));
    testing::internal::CaptureStdout();
    const SheetReading reading = image.readSheet();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(log(), "");
    // Guards the dereference of the optional refusal on the next line.
    ASSERT_TRUE(reading.refused());
    const Refusal& refusal = *reading.survey.refusal;
    EXPECT_EQ(refusal.kind, c.kind);
    EXPECT_EQ(refusal.markersFound, c.markersFound);
    // A refused survey still carries the markers accepted so far.
    EXPECT_EQ(reading.survey.markers.size(), static_cast<std::size_t>(c.markersFound));
    EXPECT_EQ(refusal.text, c.text);
    EXPECT_TRUE(reading.fields.empty());
    // Both have a blot or neither does, so testing c.blot alone is enough before both are
    // dereferenced.
    ASSERT_EQ(refusal.blot.has_value(), c.blot.has_value());
    if (c.blot) {
        const ComponentStats& s = refusal.blot->stats;
        EXPECT_EQ(s.n, c.blot->n);
        EXPECT_EQ(s.minX, c.blot->minX);
        EXPECT_EQ(s.maxX, c.blot->maxX);
        EXPECT_EQ(s.minY, c.blot->minY);
        EXPECT_EQ(s.maxY, c.blot->maxY);
    }
    // A refused sheet has no result text; asking for one is a caller's mistake, hence logic_error
    // and not ScanException.
    EXPECT_THROW(reading.resultText(250), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Defects, SheetRefusalTest, testing::ValuesIn(refusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace recognition
