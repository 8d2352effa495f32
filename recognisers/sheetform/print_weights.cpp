/*
 * Tries a placed text at three print weights before it is accepted. The text is drawn once into a
 * raster just large enough for it; copies of that raster are thinned or thickened and passed to
 * firstMarkLike, and the first likeness found becomes the exception's message.
 */
#include "recognisers/sheetform/print_weights.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "recognisers/sheetform/form_drawing.h"
#include "recognisers/sheetform/form_raster.h"
#include "recognisers/sheetform/mark_likeness.h"
#include "recognition/test_img.h"
#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {
namespace {

// The ink at one print weight: grown by 3 x 3 squares (which covers a round pen of that radius),
// or shrunk by them, the paper around it grown. The raster's margin keeps the ink off its edges.
TestImg atWeight(const Space2d::Set& drawn, int spread) {
    TestImg ink;
    // The weights all start from the same drawing, so a copy is swapped in and `drawn` stays as it
    // was.
    Space2d::Set copy = drawn;
    ink.swap(copy);
    if (spread > 0) {
        ink.dilateX8(spread);
    } else if (spread < 0) {
        ink.invert();
        ink.dilateX8(-spread);
        ink.invert();
    }
    return ink;
}

}  // namespace

void useRecognitionMeasures() {
    if (TestImg::dpi != sheetgeometry::dpi)
        TestImg::setupMeasures(sheetgeometry::dpi);
}

void checkPrintWeights(const FormFonts& fonts, const PlacedText& text) {
    useRecognitionMeasures();
    // Growth takes heavyPrint pixels on each side, and two more stay blank beyond it. With a
    // margin of 3, ink from 100.4 to 200.2 gives x0 = 97 and a width of 204 - 97 = 107.
    const int margin = heavyPrint + 2;
    const int x0 = static_cast<int>(std::floor(text.ink.left)) - margin;
    const int y0 = static_cast<int>(std::floor(text.ink.bottom)) - margin;
    const FormRaster raster(x0, y0, static_cast<int>(std::ceil(text.ink.right)) + margin - x0,
                            static_cast<int>(std::ceil(text.ink.top)) + margin - y0);
    cairo_set_source_rgb(raster.context(), 0, 0, 0);
    drawText(raster.context(), fonts, text);
    raster.checkDrawn();
    const Space2d::Set drawn = raster.toSet();
    // Tried in this order, and the first failure throws: a text that fails at several weights is
    // reported as drawn if it fails there. A negative spread thins the ink.
    const struct {
        int spread;
        const char* name;
    } weights[] = {
        {0, "as drawn"}, {-lightPrint, "printed light"}, {heavyPrint, "printed heavily"}};
    for (const auto& weight : weights) {
        if (const auto mark =
                firstMarkLike(atWeight(drawn, weight.spread), x0, y0, Surveys::templateAndSheet)) {
            throw std::invalid_argument("the text \"" + text.text + "\" cannot be printed: " +
                                        weight.name + ", a part of it would be read as " + *mark);
        }
    }
}

}  // namespace sheetform
