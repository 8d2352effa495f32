// One record number of a review: what its sheet reads now.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "recognisers/sheetreview/doubt.h"
#include "recognisers/sheetreview/review_language.h"
#include "recognition/sheet_reading.h"

namespace sheetreview {

enum class SheetStatus { recognised, refused, missing, unreadable };

// The status's name in the page's classes and addresses.
const char* statusName(SheetStatus status);
// The status as people read it.
const char* statusText(SheetStatus status, Language language);

// One record number, or a run of record numbers that have no image and no line in records.txt.
struct SheetRow {
    int number = 0;
    int lastNumber = 0;  // the run's last number; `number` itself for all other rows
    std::string file;    // the shown name; empty for a missing sheet
    SheetStatus status = SheetStatus::missing;
    std::string error;                                // refusal or read error text
    std::optional<recognition::RefusalKind> refusal;  // why a refused sheet was refused
    int markersFound = 0;                             // markers accepted before the refusal
    std::string recordLine;        // the record line the sheet gives now (recognised only)
    std::array<int, 4> numbers{};  // the four decoded numbers (recognised only)
    int marked = 0;                // answers read 1
    int ambiguous = 0;             // fields read -1, answers and number digits
    std::vector<int> answers;      // the 250 answer values (recognised only)
    std::vector<Doubt> doubts;     // why the sheet needs a decision
    std::string recordedLine;      // the last line of records.txt for the number, if any
    std::string image;             // the review image's file name, empty when none

    // records.txt holds a line for the number that is not what the sheet reads now.
    bool differsFromRecords() const { return !recordedLine.empty() && recordedLine != recordLine; }
    // How many record numbers the row stands for.
    int count() const { return lastNumber - number + 1; }
};

// A row for the record numbers from `first` to `last`, none of which has an image.
SheetRow missingRun(int first, int last);

// "records 4–100000: no image" for a run of more than one number; empty for other rows.
std::string runText(const SheetRow& row, Language language);

}  // namespace sheetreview
