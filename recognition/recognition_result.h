// The text of a recognised sheet: four numbers, then the answer values.
#pragma once

#include <string>
#include <vector>

namespace recognition {

// Number of answer positions of a sheet (50 questions of five options).
inline constexpr int answerPositions = 250;

// verdicts: one per field-table entry (at least 278). Answer i is verdicts[22 + i] when
// i < answerCount, otherwise 0.
std::string recognitionResult(const std::vector<int>& verdicts, int answerCount);

}  // namespace recognition
