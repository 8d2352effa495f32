// Plausibility of a sheet's marker frame, and the assignment of its markers to the corners.
#include "recognition/sheet_frame.h"

#include <algorithm>
#include <cmath>

#include "recognition/frame_bounds.h"
#include "recognition/rounding.h"

namespace recognition {

namespace {

// Brings an angle into the range above -180 and up to 180: 350 becomes -10, and -180 becomes 180.
// One step of 360 is enough for inputs above -540 and up to 540.
double inHalfTurn(double degrees) {
    if (degrees > 180)
        return degrees - 360;
    if (degrees <= -180)
        return degrees + 360;
    return degrees;
}

// Three corners fix the frame, which leaves the fourth free as a check on it.
MarkerFrame frameOf(const CornerMarkers& corners) {
    return MarkerFrame(corners[0], corners[1], corners[2]);
}

Pair placeOf(const MarkerFrame& frame, const Pair& entry) {
    return Pair{frame.o.x + entry.x * frame.a.x + entry.y * frame.b.x,
                frame.o.y + entry.x * frame.a.y + entry.y * frame.b.y};
}

// A frame on trial can put entries off the sheet; the bounds are tested before the lookup, and
// such places count as blank.
bool inkAt(const TestImg& sheet, int x, int y) {
    const Space2d& grid = sheet.space();
    return x >= 0 && y >= 0 && x < grid.width && y < grid.rows() &&
           sheet.contains(grid.pointAt(x, y));
}

// Looks along a cross with arms of a quarter field, so print slightly off the computed place still
// counts. A fieldSize of 40 would give arms of 10 pixels.
bool showsPrint(const TestImg& sheet, int x, int y) {
    const int reach = TestImg::fieldSize / 4;
    for (int d = -reach; d <= reach; ++d) {
        if (inkAt(sheet, x + d, y) || inkAt(sheet, x, y + d))
            return true;
    }
    return false;
}

double printedShare(const TestImg& sheet, const MarkerFrame& frame) {
    int entries = 0;
    int printed = 0;
    for (const Pair& entry : TestImg::fields) {
        // Entries with neither coordinate above zero count neither as entries nor as printed, so
        // they don't lower the share.
        if (entry.x <= 0 && entry.y <= 0)
            continue;
        const Pair place = placeOf(frame, entry);
        ++entries;
        if (showsPrint(sheet, rounded(place.x), rounded(place.y)))
            ++printed;
    }
    // Without entries the division would be 0 / 0; the share is 0 instead.
    return entries == 0 ? 0.0 : static_cast<double>(printed) / entries;
}

// Accepts a sheet near upright or near a half turn, never a sideways one: were the limit 10
// degrees, 175 and -175 would pass and 90 would not. The print share is not looked at here, as
// geometryOf does not fill it in.
bool plausibleGeometry(const FrameDeviation& d) {
    const bool upright = std::abs(d.turnDegrees) <= maxTurnDegrees;
    const bool upsideDown = std::abs(d.turnDegrees) >= 180 - maxTurnDegrees;
    return !d.mirrored && (upright || upsideDown) && std::abs(d.shearDegrees) <= maxShearDegrees &&
           std::abs(d.scaleA - 1) <= maxScaleDeviation &&
           std::abs(d.scaleB - 1) <= maxScaleDeviation &&
           d.fourthMarkerOffset <= maxFourthMarkerOffset();
}

FrameDeviation geometryOf(const CornerMarkers& corners) {
    const MarkerFrame model = frameOf(TestImg::templateMarkers);
    const MarkerFrame frame = frameOf(corners);
    // Where the template's fourth marker would fall in this frame; the offset below is its
    // distance in sheet pixels from the marker found.
    const Pair fourth = placeOf(frame, model.frameCoordinates(TestImg::templateMarkers[3]));
    const double turnA = turnBetween(model.a, frame.a);
    FrameDeviation d;
    // The determinant's sign tells which way round the corners run, so differing signs mean a
    // mirrored assignment.
    d.mirrored = (frame.det() > 0) != (model.det() > 0);
    d.scaleA = std::hypot(frame.a.x, frame.a.y) / std::hypot(model.a.x, model.a.y);
    d.scaleB = std::hypot(frame.b.x, frame.b.y) / std::hypot(model.b.x, model.b.y);
    d.turnDegrees = turnA;
    // The turn of side b beyond that of side a. It needs wrapping: turns of 179 and -179 differ by
    // -358, which is really 2.
    d.shearDegrees = inHalfTurn(turnBetween(model.b, frame.b) - turnA);
    d.fourthMarkerOffset = std::hypot(corners[3].x - fourth.x, corners[3].y - fourth.y);
    return d;
}

}  // namespace

FrameDeviation frameDeviation(const TestImg& sheet, const CornerMarkers& corners) {
    FrameDeviation d = geometryOf(corners);
    d.printedShare = printedShare(sheet, frameOf(corners));
    return d;
}

bool plausibleFrame(const FrameDeviation& d) {
    return plausibleGeometry(d) && d.printedShare >= minPrintedShare;
}

// Needs at least four markers. Reading order wins if it is plausible; otherwise another assignment
// is taken only if it is the sole plausible one. The deviation returned is that of reading order
// in either case.
FrameChoice chooseFrame(const TestImg& sheet, const std::vector<Pair>& sortedMarkers) {
    const CornerMarkers readingOrder{sortedMarkers[0], sortedMarkers[1], sortedMarkers[2],
                                     sortedMarkers[3]};
    FrameChoice choice{std::nullopt, frameDeviation(sheet, readingOrder)};
    if (plausibleFrame(choice.readingOrder)) {
        choice.corners = readingOrder;
        return choice;
    }
    std::vector<CornerMarkers> plausible;
    std::array<int, 4> roles{0, 1, 2, 3};
    // The permutation advances before the first pass, so reading order is not tried again and 23
    // assignments remain.
    while (std::next_permutation(roles.begin(), roles.end())) {
        const CornerMarkers corners{sortedMarkers[roles[0]], sortedMarkers[roles[1]],
                                    sortedMarkers[roles[2]], sortedMarkers[roles[3]]};
        // The print is looked at only where the geometry already fits.
        if (plausibleGeometry(geometryOf(corners)) &&
            plausibleFrame(frameDeviation(sheet, corners)))
            plausible.push_back(corners);
    }
    // With several plausible assignments the sheet is ambiguous, and corners stays empty as it
    // does with none.
    if (plausible.size() == 1)
        choice.corners = plausible[0];
    return choice;
}

// Tries a single assignment, made from the marker positions alone, and also needs at least four
// markers.
FrameChoice uprightFrame(const TestImg& sheet, const std::vector<Pair>& sortedMarkers) {
    const CornerMarkers readingOrder{sortedMarkers[0], sortedMarkers[1], sortedMarkers[2],
                                     sortedMarkers[3]};
    CornerMarkers byPlace = readingOrder;
    const auto lowerY = [](const Pair& p, const Pair& q) { return p.y < q.y; };
    const auto leftX = [](const Pair& p, const Pair& q) { return p.x < q.x; };
    // Splits the markers into the two of lowest y and the two of highest, then orders each pair by
    // x. So (900,12), (100,20), (95,1300), (905,1290) becomes (100,20), (900,12), (95,1300),
    // (905,1290).
    std::sort(byPlace.begin(), byPlace.end(), lowerY);
    std::sort(byPlace.begin(), byPlace.begin() + 2, leftX);
    std::sort(byPlace.begin() + 2, byPlace.end(), leftX);
    FrameChoice choice{std::nullopt, frameDeviation(sheet, readingOrder)};
    const FrameDeviation deviation = frameDeviation(sheet, byPlace);
    // plausibleFrame also lets a half turn through, so the turn is checked again to keep only the
    // upright case.
    if (plausibleFrame(deviation) && std::abs(deviation.turnDegrees) <= maxTurnDegrees)
        choice.corners = byPlace;
    return choice;
}

}  // namespace recognition
