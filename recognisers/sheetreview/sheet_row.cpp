/*
 * Supplies the texts for sheet rows and builds the row of a missing run.
 */
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

// The page also uses these names as CSS classes, so a new spelling needs the same change in its
// style sheet.
const char* statusName(SheetStatus status) {
    switch (status) {
        case SheetStatus::recognised:
            return "recognised";
        case SheetStatus::refused:
            return "refused";
        case SheetStatus::missing:
            return "missing";
        case SheetStatus::unreadable:
            return "unreadable";
    }
    return "";
}

// The status stays at its default, missing.
SheetRow missingRun(int first, int last) {
    SheetRow row;
    row.number = first;
    row.lastNumber = last;
    return row;
}

std::string runText(const SheetRow& row) {
    if (row.count() < 2)
        return "";
    return "records " + std::to_string(row.number) + "–" + std::to_string(row.lastNumber) +
           ": no image";
}

}  // namespace sheetreview
