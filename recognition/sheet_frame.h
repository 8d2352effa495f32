// The frame a sheet is read through: its four markers assigned to the template's corners.
#pragma once

#include <optional>
#include <vector>

#include "recognition/frame_deviation.h"
#include "recognition/template_layout.h"
#include "recognition/test_img.h"

namespace recognition {

// The deviation of a frame from the template's (TestImg::templateMarkers), with the share of
// the field-table entries at whose place through the frame the sheet shows print: some ink on
// the middle row or column within a quarter field of the centre.
FrameDeviation frameDeviation(const TestImg& sheet, const CornerMarkers& corners);

// True for the template's sheet turned by a few degrees, upright or upside down, with its print
// where the frame puts the fields.
bool plausibleFrame(const FrameDeviation& deviation);

struct FrameChoice {
    std::optional<CornerMarkers> corners;  // the assignment to read through, if any
    FrameDeviation readingOrder;           // deviation of the markers in reading order
};

// The markers in reading order when their frame is plausible; otherwise the one other
// assignment of the markers to the corners whose frame is. None when there is no such or more
// than one.
FrameChoice chooseFrame(const TestImg& sheet, const std::vector<Pair>& sortedMarkers);

// The markers in the corner roles of an upright sheet by their places (the lower two by y, each
// pair left to right) when that frame is plausible and turned by at most a few degrees; none
// otherwise. readingOrder is still the deviation of the markers in reading order.
FrameChoice uprightFrame(const TestImg& sheet, const std::vector<Pair>& sortedMarkers);

}  // namespace recognition
