#pragma once

#include "tools/sheetgen/bit_raster.h"
#include "tools/sheetgen/distortion.h"
#include "tools/sheetgen/pen_marks.h"

namespace sheetgen {

// Draws black shapes onto a scanned picture through a placement: each
// picture pixel whose centre maps into the shape on paper is set.
class SheetPainter {
  public:
    SheetPainter(BitRaster& raster, const Placement& placement)
        : raster_(raster), placement_(placement) {}

    void paint(Point paperCentre, const Shape& shape);
    void paint(Point paperCentre, const Cross& cross);
    // A square of picture pixels, unaffected by the placement (dust on the glass).
    void speck(int x, int y, int size);
    void verticalLine(int x, int fromY, int toY, int thickness);

  private:
    // Sets the picture pixels near the centre whose paper position, relative to the
    // centre, `shape` contains; `outer` bounds the shape in x and y.
    template <class ShapeOnPaper>
    void paintShape(Point paperCentre, const ShapeOnPaper& shape, double outer);

    BitRaster& raster_;
    const Placement& placement_;
};

}  // namespace sheetgen
