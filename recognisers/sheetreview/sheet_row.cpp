/*
 * Names a row's status for the page and for its readers, and handles rows that stand for a run of
 * record numbers without an image.
 */
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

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
    // Reached only by a value outside the enum. Leaving out a default lets compilers warn when a
    // new status has no case.
    return "";
}

const char* statusText(SheetStatus status, Language language) {
    switch (status) {
        case SheetStatus::recognised:
            return in(language, {"odczytana", "recognised"});
        case SheetStatus::refused:
            return in(language, {"odrzucona", "refused"});
        case SheetStatus::missing:
            return in(language, {"brak obrazu", "missing"});
        case SheetStatus::unreadable:
            return in(language, {"nieczytelna", "unreadable"});
    }
    return "";
}

// The status is not set because missing is the default.
SheetRow missingRun(int first, int last) {
    SheetRow row;
    row.number = first;
    row.lastNumber = last;
    return row;
}

std::string runText(const SheetRow& row, Language language) {
    // From 4 to 6 the count is 3 and the run is described; a single number gives an empty text.
    if (row.count() < 2)
        return "";
    return in(language, {"karty ", "records "}) + std::to_string(row.number) + "–" +
           std::to_string(row.lastNumber) + in(language, {": brak obrazów", ": no image"});
}

}  // namespace sheetreview
