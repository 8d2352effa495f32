#pragma once

#include "bit_raster.h"
#include "distortion.h"

namespace sheetgen {

// A shape centred on a point of the paper. Sizes are in paper pixels:
// for squares and frames half the side, for disks and rings the radius.
struct Shape {
    enum class Kind { Disk, Ring, Square, Frame };
    Kind kind;
    double outer;
    double inner = 0;

    bool contains(double dx, double dy) const;
};

// Draws black shapes onto a scanned picture through a placement: each
// picture pixel whose centre maps into the shape on paper is set.
class SheetPainter {
  public:
    SheetPainter(BitRaster& raster, const Placement& placement)
        : raster_(raster), placement_(placement) {}

    void paint(Point paperCentre, const Shape& shape);
    // A square of picture pixels, unaffected by the placement (dust on the glass).
    void speck(int x, int y, int size);
    void verticalLine(int x, int fromY, int toY, int thickness);

  private:
    BitRaster& raster_;
    const Placement& placement_;
};

}  // namespace sheetgen
