// What a correction line decides, as the review pages list it beside the automatic reading.
#pragma once

#include <string>

#include "recognisers/scoring/corrections.h"
#include "recognisers/sheetreview/review_language.h"

namespace sheetreview {

// "pytanie 12: B (odczyt: - (C niejednoznaczne))", "student 100005 (odczyt: 6;13;0;0)" ...
std::string correctionText(const scoring::Correction& correction, Language language);

}  // namespace sheetreview
