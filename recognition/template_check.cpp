#include "recognition/template_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "imagecore/string_append.h"
#include "recognition/frame_bounds.h"
#include "recognition/template_layout.h"

namespace recognition {

namespace {

// The corner markers by their places on the picture, whatever their reading order.
struct Corners {
    Pair lowerLeft;
    Pair lowerRight;
    Pair upperLeft;
    Pair upperRight;
};

Corners cornersByPlace(const std::vector<Pair>& sorted) {
    std::array<Pair, 4> m{sorted[0], sorted[1], sorted[276], sorted[277]};
    std::sort(m.begin(), m.end(), [](const Pair& p, const Pair& q) { return p.y < q.y; });
    const auto leftFirst = [](Pair& p, Pair& q) {
        if (q.x < p.x)
            std::swap(p, q);
    };
    leftFirst(m[0], m[1]);
    leftFirst(m[2], m[3]);
    return {m[0], m[1], m[2], m[3]};
}

Pair from(const Pair& origin, const Pair& p) {
    return Pair{p.x - origin.x, p.y - origin.y};
}

// Tenths are enough to tell the user how far off the template is.
double tenths(double value) {
    return std::round(value * 10) / 10;
}

[[noreturn]] void refuse(const std::string& reason) {
    throw std::runtime_error("Sheet template refused: " + reason);
}

void checkUpright(const Corners& c) {
    const Pair a = from(c.lowerLeft, c.lowerRight);
    const Pair b = from(c.lowerLeft, c.upperLeft);
    const double turn = turnBetween(Pair{1, 0}, a);
    const double shear = turnBetween(a, b) - 90;
    const double fourthOffset = std::hypot(c.upperRight.x - (c.lowerRight.x + b.x),
                                           c.upperRight.y - (c.lowerRight.y + b.y));
    if (std::abs(turn) <= maxTurnDegrees && std::abs(shear) <= maxShearDegrees &&
        fourthOffset <= maxFourthMarkerOffset())
        return;
    std::string reason;
    reason << "its corner markers form no upright rectangle (turned " << tenths(turn)
           << " degrees, corners " << tenths(shear) << " degrees off square, fourth marker "
           << tenths(fourthOffset) << " pixels from its place)";
    refuse(reason);
}

// A centre as seen along the lower edge: x along it from the lower-left marker, y above it.
class AlongLowerEdge {
  public:
    explicit AlongLowerEdge(const Corners& c) : origin_(c.lowerLeft) {
        const Pair edge = from(c.lowerLeft, c.lowerRight);
        const double length = std::hypot(edge.x, edge.y);
        unit_ = Pair{edge.x / length, edge.y / length};
    }
    Pair operator()(const Pair& centre) const {
        const Pair d = from(origin_, centre);
        return Pair{d.x * unit_.x + d.y * unit_.y, d.y * unit_.x - d.x * unit_.y};
    }

  private:
    Pair origin_;
    Pair unit_{};
};

// The sorted centres of the answer marks (25 rows of 10) and of the number marks above them.
constexpr int firstAnswerMark = 2;
constexpr int firstNumberMark = 252;
constexpr int lastNumberMark = 275;
constexpr int answerRowLength = 10;

bool startsAnswerRow(int centre) {
    return centre >= firstAnswerMark && centre < firstNumberMark &&
           (centre - firstAnswerMark) % answerRowLength == 0;
}

// Whether the step from one sorted centre to the next keeps to the layout's rows.
bool stepFits(int next, bool sameRow, bool nextRow) {
    if (startsAnswerRow(next) || next == firstNumberMark)
        return nextRow;
    if (next < firstNumberMark)
        return sameRow;
    return sameRow || nextRow;
}

void checkRows(const std::vector<Pair>& sorted, const Corners& corners) {
    const AlongLowerEdge along(corners);
    // Marks of one row lie on a line along the lower edge; rows lie further apart than this.
    const double rowTolerance = maxFourthMarkerOffset();
    for (int next = firstAnswerMark + 1; next <= lastNumberMark; ++next) {
        const Pair p = along(sorted[next - 1]);
        const Pair q = along(sorted[next]);
        const bool sameRow = std::abs(q.y - p.y) <= rowTolerance && q.x > p.x;
        const bool nextRow = q.y - p.y > rowTolerance;
        if (stepFits(next, sameRow, nextRow))
            continue;
        std::string reason;
        reason << "its rows of marks are not level (marks " << next - 1 << " and " << next
               << " in reading order); scan it upright and straight";
        refuse(reason);
    }
}

}  // namespace

void checkTemplatePlacement(const std::vector<Pair>& sortedCentres) {
    const Corners corners = cornersByPlace(sortedCentres);
    checkUpright(corners);
    checkRows(sortedCentres, corners);
}

}  // namespace recognition
