#pragma once

#include <cmath>

#include "tools/sheetgen/bit_raster.h"
#include "tools/sheetgen/distortion.h"

namespace sheetgen {

// Draws black shapes onto a scanned picture through a placement: each
// picture pixel whose centre maps into the shape on paper is set.
class SheetPainter {
  public:
    SheetPainter(BitRaster& raster, const Placement& placement)
        : raster_(raster), placement_(placement) {}

    // Sets the picture pixels near the centre whose paper position, relative to the centre,
    // `shape` contains: a Shape, or any shape with `contains(dx, dy)` whose `outer` bounds it in
    // x and y.
    template <class ShapeOnPaper>
    void paint(Point paperCentre, const ShapeOnPaper& shape);
    // A square of picture pixels, unaffected by the placement (dust on the glass).
    void speck(int x, int y, int size);
    void verticalLine(int x, int fromY, int toY, int thickness);

  private:
    BitRaster& raster_;
    const Placement& placement_;
};

template <class ShapeOnPaper>
void SheetPainter::paint(Point paperCentre, const ShapeOnPaper& shape) {
    const Point centre = placement_.toScan(paperCentre);
    const int reach =
        static_cast<int>(std::ceil(shape.outer * std::sqrt(2.0) * placement_.scale())) + 2;
    const int cx = static_cast<int>(std::floor(centre.x));
    const int cy = static_cast<int>(std::floor(centre.y));
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            const Point paper = placement_.toPaper({x + 0.5, y + 0.5});
            if (shape.contains(paper.x - paperCentre.x, paper.y - paperCentre.y)) {
                raster_.set(x, y);
            }
        }
    }
}

}  // namespace sheetgen
