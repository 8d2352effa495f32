#pragma once

#include "tools/sheetgen/sheet_layout.h"

namespace sheetgen {

// What a student's pen leaves on an answer circle besides filling it in
// (printedShape(kind, true)).

// The empty circle gone over with a heavy pen: no fill, more ink than a printed
// outline, so it reads -1.
inline constexpr Shape heavyOutline{Shape::Kind::Ring, 27, 19.5};

}  // namespace sheetgen
