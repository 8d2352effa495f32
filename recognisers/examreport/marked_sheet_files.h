// The marked sheets' files in raport/karty/: their names, and putting a run's pictures in place
// so that the directory holds exactly the marked sheets of that run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recognisers/scoring/exam_results.h"

namespace examreport {

// The file name of a row's marked sheet: the album number when it is a graded student's and
// only of letters, digits, '-' and '_' (and not itself a sheet image's name); otherwise the
// record number's image name, so that no name from a sheet map ever makes a path.
std::string markedSheetName(const scoring::ResultRow& row);

// Whether a file name is one that markedSheetName can give: NAME.png of such an album number, or
// skanerNNNN.png.
bool isMarkedSheetName(std::string_view file);

// Throws std::runtime_error ("Cannot write DIR: it is a symbolic link") unless nothing or a
// directory (not a link to one) stands at `directory`, so that no file outside it is ever
// replaced or removed as one of its marked sheets.
void checkMarkedSheetsDirectory(const std::string& directory);

// Copies the file `from` to `to` by write and rename (a link at `to` refused). Throws
// std::runtime_error naming `to`.
void placeFile(const std::string& from, const std::string& to);

// Copies each of the files `names` (empty ones skipped) from `drawn` into `directory` (made when
// missing and there is a file to copy), then removes from `directory` every other file named
// like a marked sheet, which an earlier run left; nothing else there is touched. Throws
// std::runtime_error.
void placeMarkedSheets(const std::string& drawn, const std::string& directory,
                       const std::vector<std::string>& names);

// Removes the file or symbolic link (not what it points to) at `path`, a file an earlier run
// wrote; anything else there, or nothing, is left as it is.
void removeEarlierFile(const std::string& path);

}  // namespace examreport
