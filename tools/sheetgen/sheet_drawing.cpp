/*
 * Draws a whole answer sheet into a new raster from the content, the distortion and an optional
 * defect. Marks and the blot are given in paper coordinates and pass through the Placement, so
 * they move with the sheet. Specks and the line are given in picture pixels and do not. To keep
 * the two kinds apart, the mark centres are mapped into the picture and tested for distance there.
 */
#include "tools/sheetgen/sheet_drawing.h"

#include <algorithm>
#include <random>

#include "tools/sheetgen/pen_marks.h"
#include "tools/sheetgen/sheet_painter.h"

namespace sheetgen {
namespace {

constexpr Shape blotShape{Shape::Kind::Square, 50};
constexpr Point blotCentre{1100, 1700};

// Specks keep clear of every printed mark and of the line; the line keeps
// clear of the marks.
constexpr double speckClearance = 70;
constexpr int lineX = 1100;
constexpr int lineFromY = 800;
constexpr int lineToY = 1800;
constexpr int lineThickness = 5;

void paintMarks(SheetPainter& painter, const SheetContent& content, Defect defect) {
    const auto markers = markerCentres();
    // Leaves off the last entry of markerCentres(), so the order of that list decides which corner
    // stays empty.
    const int markersShown = defect == Defect::MissingMarker ? 3 : 4;
    for (int m = 0; m < markersShown; ++m) {
        painter.paint(markers[m], markerShape);
    }
    for (int q = 0; q < questionCount; ++q) {
        for (int o = 0; o < optionsPerQuestion; ++o) {
            const Mark mark = answerMark(q, o);
            const bool heavy = content.heavyOutlines[q * optionsPerQuestion + o];
            painter.paint(mark.centre, heavy ? heavyOutline
                                             : printedShape(mark.kind, content.answerFilled(q, o)));
        }
    }
    for (int n = 0; n < numberCount; ++n) {
        for (int b = 0; b < numberBits[n]; ++b) {
            const Mark mark = numberMark(n, b);
            painter.paint(mark.centre, printedShape(mark.kind, content.bitFilled(n, b)));
        }
    }
}

bool clearOfLine(const Distortion& distortion, int x, int y) {
    // A speck extends up to 2 pixels towards larger x and y, so one at x 1096 covers 1097 at most
    // and leaves a gap before the line at 1100.
    constexpr int margin = 3;
    return !distortion.line || x < lineX - margin || x > lineX + lineThickness + margin ||
           y < lineFromY - margin || y > lineToY + margin;
}

bool clearOfMarks(const std::vector<Point>& scanCentres, double x, double y) {
    for (const Point& c : scanCentres) {
        if ((c.x - x) * (c.x - x) + (c.y - y) * (c.y - y) < speckClearance * speckClearance) {
            return false;
        }
    }
    return true;
}

std::vector<Point> scanCentresOfMarks(const Placement& placement) {
    std::vector<Point> scanCentres;
    for (const Mark& mark : allMarks()) {
        scanCentres.push_back(placement.toScan(mark.centre));
    }
    return scanCentres;
}

// A turned sheet can bring a mark onto the line's place; the line is then left out.
bool lineClearOfMarks(const std::vector<Point>& scanCentres) {
    for (const Point& c : scanCentres) {
        // dx and dy are the distances from the centre to the bar, 0 where it lies alongside. A
        // centre at (1080, 1000) gives dx 20 and dy 0, too near; one at (1180, 1000) gives 1180 -
        // 1104 = 76 and is clear.
        const double dx = std::max({lineX - c.x, 0.0, c.x - (lineX + lineThickness - 1)});
        const double dy = std::max({lineFromY - c.y, 0.0, c.y - lineToY});
        if (dx * dx + dy * dy < speckClearance * speckClearance) {
            return false;
        }
    }
    return true;
}

void paintSpecks(SheetPainter& painter, const std::vector<Point>& scanCentres,
                 const Distortion& distortion) {
    // The specks have a generator with its own seed, so the same distortion repeats the same
    // specks.
    std::mt19937 rng(distortion.speckSeed);
    // The 3 leaves room for a speck 2 pixels wide: from pageWidth - 3 it ends at pageWidth - 2.
    std::uniform_int_distribution<int> x(0, pageWidth - 3);
    std::uniform_int_distribution<int> y(0, pageHeight - 3);
    std::uniform_int_distribution<int> size(1, 2);
    // A place that fails a test is drawn again without being counted, so the loop ends with the
    // full number of specks.
    for (int placed = 0; placed < distortion.specks;) {
        const int sx = x(rng);
        const int sy = y(rng);
        if (clearOfMarks(scanCentres, sx, sy) && clearOfLine(distortion, sx, sy)) {
            painter.speck(sx, sy, size(rng));
            ++placed;
        }
    }
}

}  // namespace

BitRaster drawTemplate() {
    return drawSheet(SheetContent{}, Distortion::none());
}

BitRaster drawSheet(const SheetContent& content, const Distortion& distortion, Defect defect) {
    BitRaster raster(pageWidth, pageHeight);
    const Placement placement(distortion);
    // The painter holds references to both, so raster and placement must outlive it.
    SheetPainter painter(raster, placement);
    paintMarks(painter, content, defect);
    if (defect == Defect::Blot) {
        painter.paint(blotCentre, blotShape);
    }
    const std::vector<Point> scanCentres = scanCentresOfMarks(placement);
    paintSpecks(painter, scanCentres, distortion);
    if (distortion.line && lineClearOfMarks(scanCentres)) {
        painter.verticalLine(lineX, lineFromY, lineToY, lineThickness);
    }
    return raster;
}

}  // namespace sheetgen
