// One import: the pages of the files in the order given, each stored as the next sheet image.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace sheetimport {

// Exit statuses of sheetimport.
inline constexpr int importDone = 0;
inline constexpr int importUnreadable = 1;  // a file or page could not be read; earlier pages kept
inline constexpr int importUsage = 2;
inline constexpr int importUnwritable = 3;  // a page or the state file could not be written
inline constexpr int importLocked = 4;      // another run works in the directory; nothing done

// Imports the files into the working directory under its lock. Progress goes to `progress`
// when given (a terminal), failures to `errors`, the summary to `summary`. Returns the status.
int importFiles(const std::vector<std::string>& files, std::ostream* progress,
                std::ostream& summary, std::ostream& errors);

}  // namespace sheetimport
