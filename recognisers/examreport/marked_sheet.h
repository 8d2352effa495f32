// One student's marked sheet: the scanned sheet with the key drawn on it, the points of each
// question beside it and the student, points, maximum and grade in the band at the top.
#pragma once

#include "recognisers/common/language.h"
#include "recognisers/scoring/exam_results.h"
#include "recognisers/sheetpicture/sheet_canvas.h"
#include "recognition/sheet_reading.h"

namespace examreport {

// The colours of the marks, as 0xRRGGBB.
inline constexpr unsigned rightColour = 0x119911;      // a right option marked
inline constexpr unsigned wrongColour = 0xd01c1c;      // a wrong option marked
inline constexpr unsigned cancelledColour = 0x8a8a8a;  // a mark on a cancelled question
// A right option left empty is outlined in rightColour, thin and dashed.

// Half the side of a mark's square and its line widths, in image pixels.
inline constexpr int markHalf = 19;
inline constexpr int markLine = 5;
inline constexpr int missedLine = 2;

// The field-table entry of option `option` of question `question` (both from 0) of a sheet.
int answerEntry(int question, int option);

// Draws the key over the sheet on the canvas; `reading` gives the places of the fields (the
// sheet must not be refused), `row` what was scored.
void drawMarkedSheet(const sheetpicture::SheetCanvas& canvas,
                     const recognition::SheetReading& reading, const scoring::AnswerKey& key,
                     const scoring::ResultRow& row, recognisers::Language language);

}  // namespace examreport
