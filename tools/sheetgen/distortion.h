#pragma once

#include <random>

#include "tools/sheetgen/sheet_layout.h"

namespace sheetgen {

// What the scanner did to a sheet: the paper moved, turned about the page
// centre and scaled, plus loose specks and an optional thin vertical line.
struct Distortion {
    double shiftX = 0;
    double shiftY = 0;
    double angleDegrees = 0;
    double scale = 1;
    int specks = 0;
    bool line = false;
    unsigned speckSeed = 0;

    static Distortion none() { return {}; }
    // Within the limits a sheet still aligns under: a few dozen pixels of
    // shift, well under a degree of turn, a percent or two of scale.
    static Distortion random(std::mt19937& rng);
};

// Maps paper coordinates onto the scanned picture and back.
class Placement {
  public:
    explicit Placement(const Distortion& distortion);

    Point toScan(Point paper) const;
    Point toPaper(Point scan) const;
    double scale() const { return scale_; }

  private:
    double cos_;
    double sin_;
    double scale_;
    double shiftX_;
    double shiftY_;
};

}  // namespace sheetgen
