// The class-wide recognition setup: measures from the resolution, the field grid and the template.
#include <string>
#include <utility>
#include <vector>

#include "imagecore/file_exists.h"
#include "recognition/rounding.h"
#include "recognition/test_img.h"

using recognition::rounded, recognition::truncated;

// The measures stay 0 until setupMeasures runs, so code that compares against them needs that call
// first.
int TestImg::dpi = 0;
int TestImg::dpc = 0;
double TestImg::scale = 0;
int TestImg::markerSize = 0;
int TestImg::boxSize = 0;
int TestImg::maskErosionCount = 0;
int TestImg::boxArea = 0;
int TestImg::filledLimit = 0;
int TestImg::filledInteriorLimit = 0;
int TestImg::unfilledLimit = 0;
int TestImg::fieldSize = 0;
int TestImg::lowerYMarkerLimit = 0;
int TestImg::upperYMarkerLimit = 0;
int TestImg::smallComponentLimit = 0;
int TestImg::minimalComponentLimit = 0;
int TestImg::squareDisplacement = 0;
int TestImg::minCircleSize = 0;
int TestImg::maxCircleSize = 0;
int TestImg::minCircleCard = 0;
int TestImg::maxCircleCard = 0;
int TestImg::minBoxSize = 0;
int TestImg::maxBoxSize = 0;
int TestImg::minBoxCard = 0;
int TestImg::maxBoxCard = 0;
int TestImg::minMarkerCard = 0;
CRef<Space2d> TestImg::fldSpaceCR;
TestImg TestImg::wzorzec;
std::vector<Pair> TestImg::fields;
std::array<Pair, 4> TestImg::templateMarkers{};

// Later measures build on earlier ones, so the order matters: dpc feeds the marker limits, boxSize
// feeds boxArea, and boxArea feeds the fill limits.
void TestImg::setupMeasures(int resolution) {
    dpi = resolution;
    dpc = rounded(dpi / 2.54);
    scale = dpi / 300;
    markerSize = rounded(48 * scale);
    boxSize = rounded(40 * scale);
    maskErosionCount = truncated(7 * scale);
    boxArea = boxSize * boxSize;
    // At 300 dpi boxSize is 40 and boxArea 1600, which gives a filledLimit of 1280, a
    // filledInteriorLimit of 160 and an unfilledLimit of 960.
    filledLimit = truncated(boxArea * 0.8);
    filledInteriorLimit = truncated(boxArea * 0.1);
    unfilledLimit = 24 * boxSize;
    // Multiplying before the integer division keeps the precision: a boxSize of 40 gives 96.
    fieldSize = (96 * boxSize) / 40;
    lowerYMarkerLimit = rounded(scale * (6 * dpc));
    upperYMarkerLimit = rounded(scale * (26 * dpc));
    smallComponentLimit = boxArea / 2;
    minimalComponentLimit = boxSize / 4;
    squareDisplacement = rounded(2 * scale);
    minCircleSize = rounded(33 * scale);
    maxCircleSize = rounded(39 * scale);
    minCircleCard = rounded(250 * scale * scale);
    maxCircleCard = rounded(315 * scale * scale);
    minBoxSize = rounded(41 * scale);
    maxBoxSize = rounded(47 * scale);
    minBoxCard = rounded(700 * scale * scale);
    maxBoxCard = rounded(900 * scale * scale);
    minMarkerCard = rounded(1500 * scale * scale);

    fldSpaceCR.remove();
    // The grid is a square of fieldSize, so it can be made only after that measure is set.
    const int fieldGridSize[2] = {fieldSize, fieldSize};
    fldSpaceCR = CRef<Space2d>(new Space2d(fieldGridSize));
}

void TestImg::setup(int resolution) {
    // Runs before the file check, so the measures and the field grid stand even when the missing
    // template makes setup throw; setMeasures in the tests relies on this.
    setupMeasures(resolution);
    if (!FileExists("wzorzec.bmp"))
        // A std::string, not an exception object: the recognisers end with exit status 2 on it.
        throw std::string("File wzorzec.bmp not found");
    wzorzec.readBmp("wzorzec.bmp");
    // measureFields appends, so fields must be empty beforehand to end up with just this
    // template's entries.
    wzorzec.measureFields(fields);
}

void TestImg::setupFromTemplate(int resolution, const TestImg& templateImage) {
    setupMeasures(resolution);
    // Surveying into a local table keeps wzorzec and fields untouched if measureFields throws,
    // though the measures have already changed by then.
    std::vector<Pair> table;
    templateImage.measureFields(table);
    wzorzec = templateImage;
    fields = std::move(table);
}
