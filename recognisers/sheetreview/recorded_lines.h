// The record lines that records.txt already holds, by record number.
#pragma once

#include <istream>
#include <map>
#include <string>

namespace sheetreview {

// The last line of each record number (the second field); lines that carry no number are
// skipped. Line ends (also CR LF) are not part of the lines.
std::map<int, std::string> recordedLines(std::istream& records);

}  // namespace sheetreview
