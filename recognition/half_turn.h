// A sheet turned by 180 degrees about the centre of its picture, and a reading of the turned
// sheet carried back onto the picture as it was given.
#pragma once

#include "recognition/sheet_reading.h"
#include "recognition/test_img.h"

namespace recognition {

// The picture turned half way round: pixel (x, y) goes to (width - 1 - x, rows - 1 - y).
// Padding bits beyond the width are left out.
TestImg halfTurned(const TestImg& sheet);

// A pixel place of the turned picture on the picture as given (the same map, its own inverse).
Pair turnedBack(const Pair& place, const Space2d& grid);

// The reading of the turned picture with its markers and field places on the picture as
// given; the tolerated lines are those of the survey of the picture as given.
SheetReading turnedBack(SheetReading turned, const MarkerSurvey& asGiven, const Space2d& grid);

}  // namespace recognition
