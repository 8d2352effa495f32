// The walk over the record numbers of the working directory, as sheetread walks them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sheet_row.h"

namespace sheetreview {

struct WalkSettings {
    std::string toolDir;                  // the converters
    std::string reviewDir;                // where the images go
    std::map<int, std::string> recorded;  // records.txt's lines by record number
    std::function<void(int n, int total, const SheetRow& row)> progress;
};

// One row per record number from 1 to the number in lastRecordNumber.txt. Makes the review
// directory and writes a review image for every sheet that was read; a sheet that cannot be read is
// a row with its error. Throws the C string "File lastRecordNumber.txt missing!" when the state
// file is missing.
std::vector<SheetRow> walkSheets(const WalkSettings& settings);

}  // namespace sheetreview
