// What sheetscore tells the office at the end of a run, in Polish or in English.
#pragma once

#include <string>
#include <vector>

#include "recognisers/common/language.h"
#include "recognisers/scoring/exam_results.h"

namespace sheetscore {

using recognisers::Language;

// The summary lines, each ending in "\n": sheets scored, students graded, absent, unassigned,
// duplicates, sheets for review (and skipped and unread ones when there are any), the mean score
// and how many of each grade.
std::string summaryText(const scoring::ExamSummary& summary, Language language);

// "Karty: 1200 z 100000" ("Sheets: 1200 of 100000") for the progress line.
std::string progressText(int done, int total, Language language);

// The closing line "Wyniki: FILE, FILE ..." ("Results: ...") with "\n": every file written.
std::string resultsLine(const std::vector<std::string>& files, Language language);

}  // namespace sheetscore
