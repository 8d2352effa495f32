#pragma once

#include <istream>
#include <memory>
#include <string>

// The files through which the recognisers work together, all in the
// current working directory.
namespace recognisers {

inline constexpr const char* lastRecordNumberFile = "lastRecordNumber.txt";
inline constexpr const char* recordsFile = "records.txt";
inline constexpr const char* logFile = "log.txt";
inline constexpr const char* scannedFile = "scanned.bmp";

// Opens an output with open(2) `flags` (O_NOFOLLOW and O_NONBLOCK added): the descriptor, or -1
// when it cannot be opened. Throws std::runtime_error "Cannot write NAME: it is a symbolic link"
// or "...: it is not a regular file" (a FIFO never blocks the run).
int openOutput(const char* name, int flags);

// Opens an input for reading without blocking on a FIFO: null when it is absent or cannot be
// opened; throws the C string `notRegular` when something else than a regular file stands there.
std::unique_ptr<std::istream> openInput(const char* name, const char* notRegular);

// Record number padded with "0" to at least four digits: 7 -> "0007".
std::string numberText(int recordNumber);

// "skaner" + number text: the name of a sheet's images without extension.
std::string baseName(int recordNumber);

// The int at the start of the state file; 0 when the file is missing or
// does not start with a number that fits an int. Throws the C string "File
// lastRecordNumber.txt is not a regular file!" for a FIFO, device or directory.
int readLastRecordNumber();

// The results file for reading; an empty stream when it is missing. Throws the
// C string "File records.txt is not a regular file!" for a FIFO, device or directory.
std::unique_ptr<std::istream> openRecordsForReading();

// Replaces the state file with the number and a line end, written
// under a hidden temporary name beside it and renamed, so the file is never found half
// written. Throws std::runtime_error "Cannot write lastRecordNumber.txt" when it
// cannot be written or something else than a regular file stands at its name (what
// was there then stays), and "...: it is a symbolic link" for a link there.
void writeLastRecordNumber(int recordNumber);

// Appends a run's record lines to the results file (created when missing),
// all or nothing: when a write fails, the file is cut back to its old length.
// A file ending without a line end (a record cut short by a killed program)
// gets one before the first record, with a warning on standard error.
// Throws std::runtime_error "Cannot write records.txt" when it cannot be
// written, and when a symbolic link stands at its name.
void appendRecords(const std::string& records);

}  // namespace recognisers
