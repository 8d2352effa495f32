// The recognisers' records.txt as the scoring reads it: one record line per recognised sheet,
// "IMAGE;NUMBER;A;B;C;D;" and 250 answer values (1, 0 or -1) in 50 groups of five.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/sheet_code.h"

namespace scoring {

inline constexpr int recordedAnswers = 250;

// The mark values of one recognised sheet.
struct SheetRecord {
    int number = 0;  // the record number
    std::string image;
    SheetNumbers numbers{};
    std::array<std::int8_t, recordedAnswers> answers{};  // question q, option o at 5 q + o
    int line = 0;                                        // its line in records.txt
};

struct Records {
    std::string file;
    std::vector<SheetRecord> sheets;     // one per record number, ascending
    std::vector<InputWarning> warnings;  // malformed lines, sheets read more than once
};

// The record with the number; null when there is none.
const SheetRecord* findRecord(const Records& records, int number);

// The sheets of the text. When several lines carry one record number (a sheet read again), the
// last one counts and the earlier ones are reported once; a malformed line is named and skipped.
// Large texts are parsed on `threads` threads (defaultThreads() when 0), with the same result.
Records readRecords(std::string_view text, const std::string& file, unsigned threads = 0);

// readRecords of the file at `path`. Throws InputError when it cannot be read.
Records readRecordsFile(const std::string& path);

}  // namespace scoring
