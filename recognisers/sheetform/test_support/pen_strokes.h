// What students put on a printed form, painted on its rendered page.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "recognisers/sheetform/sheet_numbers.h"
#include "tools/sheetgen/bit_raster.h"

namespace sheetform_test {

enum class Pen { Fill, Cross, HeavyOutline };

struct PenStroke {
    int question;
    int option;
    Pen pen;
};

// For every question none, one or two options, each with a pen chosen at random; every
// pen is used on the page.
std::vector<PenStroke> randomStrokes(std::mt19937& rng);

// Paints the strokes on a page rendered upright at `scale` times 300 dpi.
void paintStrokes(sheetgen::BitRaster& page, const std::vector<PenStroke>& strokes,
                  double scale = 1);

// The recognition result of a page with these pre-printed numbers and strokes: each reads 1.
// A heavy outline too: the printed ring stays inside it, and ink that deep inside a mark
// makes it marked.
std::string expectedReading(const sheetform::SheetNumbers& numbers,
                            const std::vector<PenStroke>& strokes);

}  // namespace sheetform_test
