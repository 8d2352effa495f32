// The walk over the record numbers of the working directory, as sheetread walks them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

struct WalkSettings {
    std::string toolDir;                  // the converters
    std::string reviewDir;                // where the images go
    std::map<int, std::string> recorded;  // records.txt's lines by record number
    std::function<void(int n, int total, const SheetRow& row)> progress;
    Language language = Language::polish;  // of the images' texts
};

// Rows for the record numbers from 1 to the number in lastRecordNumber.txt: one per number, but
// one for each run of numbers that have neither an image nor a line in records.txt, so that the
// rows (and the time taken) go with the files present, not with the number. Makes the review
// directory and writes a review image for every sheet that was read; a sheet whose image cannot be
// read is a row with its error. Progress is told once per row looked at. Throws the C string
// "File lastRecordNumber.txt missing!" when the state file is missing, and std::runtime_error
// when a converter's output cannot be written or a review image cannot be written.
std::vector<SheetRow> walkSheets(const WalkSettings& settings);

}  // namespace sheetreview
