#include "sheet_row.h"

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
    return "";
}

}  // namespace sheetreview
