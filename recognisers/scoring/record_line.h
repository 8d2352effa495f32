// One line of records.txt: "IMAGE;NUMBER;A;B;C;D;" and 250 answer values (1, 0 or -1), "-"
// between the values of a question and ":" between questions.
#pragma once

#include <string_view>

#include "recognisers/scoring/records.h"

namespace scoring {

enum class AnswerReading {
    byQuestion,  // a question of five plain values (0 or 1) is read at once; others value by value
    valueByValue,  // every value on its own: the straightforward way, byQuestion's reference
};

// Reads the line into `record` (all but its line number); false for a malformed line.
bool parseRecordLine(std::string_view line, SheetRecord& record,
                     AnswerReading reading = AnswerReading::byQuestion);

}  // namespace scoring
