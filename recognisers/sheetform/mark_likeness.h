#pragma once

#include <optional>
#include <string>

#include "imagecore/euclidean_space.h"
#include "recognition/component_stats.h"

namespace sheetform {

// Which of the recognisers' surveys a component of printed ink must pass unnoticed.
enum class Surveys {
    sheet,             // a sheet's marker survey: no corner marker, no blot that refuses it
    templateAndSheet,  // that, and the template survey: no circle, box or marker
};

// What the recognisers (at TestImg's measures) would take the component, in page pixels, for,
// or nullptr: "a corner marker", ...
const char* takenForMark(const recognition::ComponentStats& c, Surveys surveys);

// The first component of the picture, whose pixel (0, 0) is page pixel (x0, y0), that the
// surveys would take for a mark: what it would be taken for ("a corner marker"), or nullopt.
std::optional<std::string> firstMarkLike(const Space2d::Set& picture, int x0, int y0,
                                         Surveys surveys);

}  // namespace sheetform
