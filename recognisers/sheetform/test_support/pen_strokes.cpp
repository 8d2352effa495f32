/*
 * Chooses random pen marks for a form, paints them on its rendered page and works out what the
 * recogniser should read from them. The same list of strokes must go to paintStrokes and
 * expectedReading, since the expected text is derived from the list and not from the picture.
 * Positions and shapes come from the shared sheet geometry.
 */
#include "recognisers/sheetform/test_support/pen_strokes.h"

#include <cmath>

#include "tools/sheetgen/distortion.h"
#include "tools/sheetgen/pen_marks.h"
#include "tools/sheetgen/sheet_content.h"
#include "tools/sheetgen/sheet_painter.h"

namespace sheetform_test {
namespace {

namespace geo = sheetgeometry;

// Two diagonal bars, 2 x halfWidth wide, reaching `outer` from the centre in x and y.
struct Cross {
    double outer;
    double halfWidth;

    // A point's distance from a diagonal is |dx - dy| / sqrt(2), so the half width is multiplied
    // by sqrt(2) instead. For penCross the limit is about 3.54: (10, 7) is ink, (10, 6) is not.
    bool contains(double dx, double dy) const {
        const double reach = halfWidth * std::sqrt(2.0);
        return std::abs(dx) <= outer && std::abs(dy) <= outer &&
               (std::abs(dx - dy) <= reach || std::abs(dx + dy) <= reach);
    }
};

// A cross through the circle: it reads as marked.
constexpr Cross penCross{17, 2.5};

// Paper onto a picture of `scale` times 300 dpi with the same origin.
sheetgen::Distortion enlarged(double scale) {
    sheetgen::Distortion d;
    d.scale = scale;
    // Makes up for scaling about the page's centre, which would move the origin; at scale 1 both
    // shifts are 0.
    d.shiftX = (scale - 1) * geo::pageWidth / 2;
    d.shiftY = (scale - 1) * geo::pageHeight / 2;
    return d;
}

}  // namespace

std::vector<PenStroke> randomStrokes(std::mt19937& rng) {
    std::vector<PenStroke> strokes;
    std::uniform_int_distribution<int> marksPerQuestion(0, 2);
    std::uniform_int_distribution<int> option(0, geo::optionsPerQuestion - 1);
    std::uniform_int_distribution<int> pen(0, 2);
    for (int q = 0; q < geo::questionCount; ++q) {
        // The first three questions get one mark each, with pens 0, 1 and 2 in turn, so every pen
        // occurs whatever the generator gives.
        const int count = q < 3 ? 1 : marksPerQuestion(rng);
        const int first = option(rng);
        for (int m = 0; m < count; ++m) {
            const Pen chosen = q < 3 ? static_cast<Pen>(q) : static_cast<Pen>(pen(rng));
            // The second mark stands two options further, wrapping round, so it differs from the
            // first as long as a question has more than two options.
            strokes.push_back({q, (first + 2 * m) % geo::optionsPerQuestion, chosen});
        }
    }
    return strokes;
}

void paintStrokes(sheetgen::BitRaster& page, const std::vector<PenStroke>& strokes, double scale) {
    const sheetgen::Placement placement(enlarged(scale));
    sheetgen::SheetPainter painter(page, placement);
    for (const PenStroke& stroke : strokes) {
        const geo::Mark mark = geo::answerMark(stroke.question, stroke.option);
        switch (stroke.pen) {
            case Pen::Fill:
                painter.paint(mark.centre, geo::printedShape(mark.kind, true));
                break;
            case Pen::Cross:
                painter.paint(mark.centre, penCross);
                break;
            case Pen::HeavyOutline:
                painter.paint(mark.centre, sheetgen::heavyOutline);
                break;
        }
    }
}

std::string expectedReading(const sheetform::SheetNumbers& numbers,
                            const std::vector<PenStroke>& strokes) {
    sheetgen::SheetContent content;
    content.numbers = numbers;
    for (const PenStroke& stroke : strokes) {
        const int i = stroke.question * geo::optionsPerQuestion + stroke.option;
        content.answers[i] = true;
    }
    return sheetgen::expectedResult(content);
}

}  // namespace sheetform_test
