// The annotated image of one sheet: the sheet in grey at half resolution, the markers,
// every field coloured by its verdict, and a header band.
#pragma once

#include <string>

#include "recognisers/sheetpicture/sheet_canvas.h"
#include "recognisers/sheetreview/sheet_row.h"
#include "recognition/test_img.h"

namespace sheetreview {

// Verdict colours as 0xRRGGBB, also used by the page's legend.
inline constexpr unsigned markedColour = 0x1f5fd0;
inline constexpr unsigned emptyColour = 0x8fc98f;
inline constexpr unsigned ambiguousColour = 0xe0007a;
inline constexpr unsigned refusedColour = 0xd01c1c;
inline constexpr unsigned markerColour = 0xff8c00;

// The header band and the places of the sheet's pixels in the image.
using sheetpicture::headerHeight;
using sheetpicture::imageX;
using sheetpicture::imageY;

// How a judged field is drawn: a square (answers) or circle (number digits) of half side
// or radius `half` about the field's centre, stroked `lineWidth` wide on pixel boundaries.
struct FieldStyle {
    unsigned colour;
    int half;
    int lineWidth;
};
FieldStyle fieldStyle(int verdict);

// Writes the review image to path, its texts in the language; reading is what the sheet reads
// (markers, fields or the refusal). Throws std::runtime_error when the image cannot be made or
// written.
void writeReviewImage(const TestImg& sheet, const recognition::SheetReading& reading,
                      const SheetRow& row, const std::string& path, Language language);

}  // namespace sheetreview
