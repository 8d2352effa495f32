#pragma once

#include <string>

// The log stream `out` (log_stream.h) on log.txt.
namespace recognisers {

// Opens `out` on log.txt, emptying it. Called first thing in a front end's main.
// Throws std::runtime_error when a symbolic link, FIFO or other non-regular file stands there.
void openLog();

// Writes the text to the log and then to standard output; neither is flushed.
void logAndShow(const std::string& text);

// Writes the text and a flushed line end to the log, then the same to standard output.
void logAndShowLine(const std::string& text);

// Throws std::runtime_error when the log could not be opened or a write to it failed.
void requireLogWritable();

}  // namespace recognisers
