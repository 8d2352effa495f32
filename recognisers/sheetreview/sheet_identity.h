// Which sheet a row is, as people know it: its sheet number and variant, and the student of the
// sheet map it was printed for.
#pragma once

#include <string>

#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetreview/review_language.h"
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

struct SheetIdentity {
    std::string code;     // "Karta nr 7, wariant B"; empty when the numbers are no valid code
    std::string student;  // "Kowalski Jan (123456)", or that no map has the code; may be empty
    std::string numbers;  // "7; 123; 1; 0"
};

// The identity of a recognised sheet; `map` may be empty.
SheetIdentity sheetIdentity(const SheetRow& row, const scoring::SheetMap& map, Language language);

// "Kowalski Jan (123456)".
std::string studentText(const scoring::Student& student);

}  // namespace sheetreview
