// One record number of a review: what its sheet reads now.
#pragma once

#include <array>
#include <string>

namespace sheetreview {

enum class SheetStatus { recognised, refused, missing, unreadable };

const char* statusName(SheetStatus status);

struct SheetRow {
    int number = 0;
    std::string file;  // the shown name; empty for a missing sheet
    SheetStatus status = SheetStatus::missing;
    std::string error;             // refusal or read error text
    std::string recordLine;        // the record line the sheet gives now (recognised only)
    std::array<int, 4> numbers{};  // the four decoded numbers (recognised only)
    int marked = 0;                // answers read 1
    int ambiguous = 0;             // fields read -1, answers and number digits
    std::string recordedLine;      // the last line of records.txt for the number, if any
    std::string image;             // the review image's file name, empty when none

    // records.txt holds a line for the number that is not what the sheet reads now.
    bool differsFromRecords() const { return !recordedLine.empty() && recordedLine != recordLine; }
};

}  // namespace sheetreview
