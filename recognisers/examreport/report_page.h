// The exam's report page raport/index.html: one self-contained page (no server, no network,
// inline SVG) that prints on A4, in Polish or English.
#pragma once

#include <string>
#include <vector>

#include "recognisers/examreport/report_text.h"
#include "recognisers/scoring/exam_results.h"
#include "recognisers/scoring/item_analysis.h"

namespace examreport {

struct ReportData {
    const scoring::AnswerKey& key;
    const scoring::ExamResults& results;
    const scoring::ItemAnalysis& analysis;
    // Per row of the results: the marked sheet's file name in karty/, or empty when it has none.
    std::vector<std::string> markedSheets;
    Language language = Language::polish;
};

std::string reportPage(const ReportData& data);

}  // namespace examreport
