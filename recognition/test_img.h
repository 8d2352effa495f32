// The image of one answer sheet, and the recognition setup shared by every sheet.
//
// Where the members are defined:
//   test_img_setup.cpp   the class-wide measures, wzorzec, fields, fldSpaceCR and setup()
//   scanned_dib.cpp      the constructor from a packed bitmap block
//   measure_fields.cpp   measureFields()
//   markers.cpp          surveyMarkers()
//   extract_fields.cpp   readSheet(), extractFields(), extractField()
//   field_operators.cpp  the clean-up operators (fillWholes() ... erodeSX8())
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "imagecore/cref.h"
#include "imagecore/euclidean_space.h"
#include "imagecore/nbset.h"
#include "imagecore/sorter.h"
#include "recognition/sheet_reading.h"

class TestImg : public NbSet<Euclidean2dSpaceT<Bitmap, 2>> {
  public:
    using Base = NbSet<Euclidean2dSpaceT<Bitmap, 2>>;
    using Set = Space2d::Set;
    using Point = Space2d::Point;

    // Class-wide measures, all derived from the resolution by setup() and read-only afterwards.
    static int dpi;
    static int dpc;
    static double scale;
    static int markerSize;
    static int boxSize;
    static int maskErosionCount;
    static int boxArea;
    static int filledLimit;
    static int filledInteriorLimit;
    static int unfilledLimit;
    static int fieldSize;
    static int lowerYMarkerLimit;
    static int upperYMarkerLimit;
    static int smallComponentLimit;
    static int minimalComponentLimit;
    static int squareDisplacement;
    static int minCircleSize;
    static int maxCircleSize;
    static int minCircleCard;
    static int maxCircleCard;
    static int minBoxSize;
    static int maxBoxSize;
    static int minBoxCard;
    static int maxBoxCard;
    static int minMarkerCard;
    static CRef<Space2d> fldSpaceCR;  // the grid of every field image
    static TestImg wzorzec;           // the template
    static std::vector<Pair> fields;  // field centres (u, v) in the marker frame
    // The template's sorted centres 0, 1, 276 and 277: its corner markers.
    static std::array<Pair, 4> templateMarkers;

    // Sets every measure from dpi, reads "wzorzec.bmp" and fills `fields`.
    static void setup(int dpi);
    // The first steps of setup: every measure from dpi, and the field grid.
    static void setupMeasures(int dpi);
    // setup with the template given as a picture: the measures, then `fields` made afresh
    // from it (an earlier table is replaced). Throws what measureFields throws; `fields` is then
    // left as it was.
    static void setupFromTemplate(int dpi, const TestImg& templateImage);

    TestImg() = default;
    TestImg(CRef<Space2d> grid, bool clear) : Base(grid, clear) {}
    // A sheet from a packed device-independent bitmap of blockSize bytes
    // (40-byte info header, two colour entries, rows padded to 4 bytes).
    TestImg(const void* dib, std::size_t blockSize);

    // Surveys this image as a template and appends its 279 field positions to table.
    void measureFields(std::vector<Pair>& table) const;

    // Surveys the sheet for its corner markers without reporting anything.
    recognition::MarkerSurvey surveyMarkers() const;
    // The same survey; markerImage, when given, gets the accepted markers' pixels added.
    recognition::MarkerSurvey surveyMarkers(Set* markerImage) const;

    // Markers, field places and verdicts, or the refusal; reports nothing. A sheet refused for
    // its markers or its frame is tried once more turned by 180 degrees, and read so when the
    // turned sheet stands upright with a plausible frame; otherwise its refusal stands.
    recognition::SheetReading readSheet() const;
    // The recognition result: four numbers, then the answer values; reports as
    // recognition::announceSurvey does and throws ScanException for a refused sheet.
    std::string extractFields(int answerCount) const;
    // The verdict (1, 0 or -1) of the field of table entry index centred on sheet pixel (x, y).
    int extractField(int index, int x, int y) const;

    // Clean-up operators of the field images.
    TestImg& fillWholes();
    TestImg& setMargins();
    TestImg& clearMargins(int n);
    TestImg& insertMiddleLine();
    TestImg& removeSmallComponents();
    TestImg& dilateX8(int n);
    TestImg& erodeSX8(int n);

  private:
    enum class FrameSearch {
        anyAssignment,  // the markers in reading order, else the one other plausible assignment
        uprightOnly,    // the markers in the corner roles of an upright sheet by their places
    };
    // The survey, the frame and the verdicts of the picture as it is.
    recognition::SheetReading readAligned(FrameSearch search) const;
};
