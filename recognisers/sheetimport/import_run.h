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

// Where an import tells what it does.
struct ImportOutput {
    std::ostream* progress;  // a line of progress, on a terminal; null without one
    std::ostream& summary;   // what was stored, and the files not imported
    std::ostream& errors;    // each failure, on a line of its own
    // The tool directory, when the summary ends with the next step (on a terminal); else empty.
    std::string nextStepToolDir;
};

// Imports the files into the working directory under its lock; returns the status. The import
// stops at the first file or page that cannot be read or stored.
int importFiles(const std::vector<std::string>& files, const ImportOutput& output);

}  // namespace sheetimport
