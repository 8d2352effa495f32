// What sheetscore tells the office at the end of a run (Polish).
#pragma once

#include <string>

#include "recognisers/scoring/exam_results.h"

namespace sheetscore {

// The summary lines, each ending in "\n": sheets scored, students graded, absent, unassigned,
// duplicates, sheets for review (and skipped and unread ones when there are any), the mean score
// and how many of each grade.
std::string summaryText(const scoring::ExamSummary& summary);

// "Karty: 1200 z 100000" for the progress line.
std::string progressText(int done, int total);

}  // namespace sheetscore
