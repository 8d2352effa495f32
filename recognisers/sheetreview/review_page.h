// The review page: a summary line and one row per record number, with filters for the sheets
// that need a decision. One self-contained HTML file: no network, no outside scripts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetreview/doubt_text.h"
#include "recognisers/sheetreview/review_language.h"
#include "recognisers/sheetreview/sheet_decisions.h"
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

struct ReviewSummary {
    int sheets = 0;
    int recognised = 0;
    int refused = 0;
    int unreadable = 0;
    int missing = 0;
    int withAmbiguous = 0;
    int doubtful = 0;  // sheets with a doubt no correction decides
    int decided = 0;   // sheets with doubts, every one decided
    int differing = 0;
};

ReviewSummary summarise(const std::vector<SheetRow>& rows, const SheetDecisions& decisions);

// The summary as one line of text.
std::string summaryText(const ReviewSummary& summary, Language language);

struct PageSettings {
    std::string title;  // what the page is about (the working directory)
    Language language = Language::polish;
    const scoring::SheetMap* map = nullptr;  // the sheet maps beside the records; may be null
    Where where = Where::staticPage;
    std::string extraStyle;  // more style rules
    // HTML of the row's decisions cell (the served page's controls); none when empty.
    std::function<std::string(const SheetRow&)> decisions;
    std::string beforeTable;  // HTML between the filters and the table
    // The corrections in poprawki.txt: each sheet's lines beside its doubts, which they decide.
    const SheetDecisions* corrections = nullptr;
    // The control that takes a correction of the row back (the served page); none when empty.
    std::function<std::string(const SheetRow&, const scoring::Correction&)> takeBack;
};

std::string reviewPage(const std::vector<SheetRow>& rows, const PageSettings& settings);

}  // namespace sheetreview
