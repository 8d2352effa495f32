#pragma once

#include <string>

// The files through which the recognisers work together, all in the
// current working directory.
namespace recognisers {

inline constexpr const char* lastRecordNumberFile = "lastRecordNumber.txt";
inline constexpr const char* recordsFile = "records.txt";
inline constexpr const char* logFile = "log.txt";
inline constexpr const char* scannedFile = "scanned.bmp";

// Throws std::runtime_error "Cannot write NAME: it is a symbolic link" when a
// symbolic link stands at the output name: outputs are never written through one.
void refuseLink(const std::string& name);

// Record number padded with "0" to at least four digits: 7 -> "0007".
std::string numberText(int recordNumber);

// "skaner" + number text: the name of a sheet's images without extension.
std::string baseName(int recordNumber);

// The int at the start of the state file; 0 when the file is missing or
// does not start with a number that fits an int.
int readLastRecordNumber();

// Replaces the state file with the number and a line end, written beside it
// as lastRecordNumber.txt.new and renamed, so the file is never found half
// written. Throws std::runtime_error when it cannot be written (the old file
// then stays) and when a symbolic link stands at its name.
void writeLastRecordNumber(int recordNumber);

// Appends a run's record lines to the results file (created when missing),
// all or nothing: when a write fails, the file is cut back to its old length.
// Throws std::runtime_error "Cannot write records.txt" when it cannot be
// written, and when a symbolic link stands at its name.
void appendRecords(const std::string& records);

}  // namespace recognisers
