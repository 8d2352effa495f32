/*
 * Draws random scan distortions and maps points between paper and scan. The forward map turns and
 * scales about the page centre and then shifts; the inverse undoes these steps in reverse order.
 * Both use the sine and cosine stored by the constructor.
 */
#include "tools/sheetgen/distortion.h"

#include <cmath>
#include <numbers>

namespace sheetgen {
namespace {

constexpr Point pageCentre{pageWidth / 2.0, pageHeight / 2.0};

}  // namespace

Distortion Distortion::random(std::mt19937& rng) {
    std::uniform_real_distribution<double> shift(-30.0, 30.0);
    std::uniform_real_distribution<double> angle(-0.6, 0.6);
    std::uniform_real_distribution<double> scale(0.985, 1.015);
    std::uniform_int_distribution<int> specks(20, 300);
    std::bernoulli_distribution line(0.25);
    Distortion d;
    // The order of the draws decides what a given seed yields, so moving one line changes the
    // distortions after it.
    d.shiftX = shift(rng);
    d.shiftY = shift(rng);
    d.angleDegrees = angle(rng);
    d.scale = scale(rng);
    d.specks = specks(rng);
    d.line = line(rng);
    d.speckSeed = static_cast<unsigned>(rng());
    return d;
}

Placement::Placement(const Distortion& distortion)
    : cos_(std::cos(distortion.angleDegrees * std::numbers::pi / 180.0)),
      sin_(std::sin(distortion.angleDegrees * std::numbers::pi / 180.0)),
      scale_(distortion.scale),
      shiftX_(distortion.shiftX),
      shiftY_(distortion.shiftY) {}

Point Placement::toScan(Point paper) const {
    const double dx = paper.x - pageCentre.x;
    const double dy = paper.y - pageCentre.y;
    return {pageCentre.x + scale_ * (cos_ * dx - sin_ * dy) + shiftX_,
            pageCentre.y + scale_ * (sin_ * dx + cos_ * dy) + shiftY_};
}

// Turning back only changes the sign of the sine terms. The scale must not be zero. Without a
// turn, at scale 1.01 and shift 5, a point 100 right of the centre scans at 106, and (106 - 5) /
// 1.01 gives 100 again.
Point Placement::toPaper(Point scan) const {
    const double dx = (scan.x - shiftX_ - pageCentre.x) / scale_;
    const double dy = (scan.y - shiftY_ - pageCentre.y) / scale_;
    return {pageCentre.x + cos_ * dx + sin_ * dy, pageCentre.y - sin_ * dx + cos_ * dy};
}

}  // namespace sheetgen
