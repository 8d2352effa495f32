// The review page: a summary line and one row per record number, with a filter for the
// sheets that need a look. One self-contained HTML file: no network, no outside scripts.
#pragma once

#include <string>
#include <vector>

#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

struct ReviewSummary {
    int sheets = 0;
    int recognised = 0;
    int refused = 0;
    int unreadable = 0;
    int missing = 0;
    int withAmbiguous = 0;
    int differing = 0;
};

ReviewSummary summarise(const std::vector<SheetRow>& rows);

// The summary as one line of text.
std::string summaryText(const ReviewSummary& summary);

// title: what the page is about (the working directory).
std::string reviewPage(const std::string& title, const std::vector<SheetRow>& rows);

}  // namespace sheetreview
