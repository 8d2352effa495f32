#pragma once

// sheetgen draws the sheet of the suite's one sheet description, whose names it uses
// as its own.
#include "sheetgeometry/mark_shapes.h"
#include "sheetgeometry/sheet_geometry.h"

namespace sheetgen {
using namespace sheetgeometry;
}  // namespace sheetgen
