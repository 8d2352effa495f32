#pragma once

#include "tools/sheetgen/bit_raster.h"
#include "tools/sheetgen/distortion.h"
#include "tools/sheetgen/sheet_content.h"

namespace sheetgen {

// Faults that make a sheet impossible to align.
enum class Defect {
    None,
    Blot,           // a solid 100 x 100 pixel blot between the answer halves
    MissingMarker,  // the upper-right corner marker is not printed
};

// The clean template: every mark printed empty, no distortion.
BitRaster drawTemplate();

// A filled-in sheet as the scanner delivers it.
BitRaster drawSheet(const SheetContent& content, const Distortion& distortion,
                    Defect defect = Defect::None);

}  // namespace sheetgen
