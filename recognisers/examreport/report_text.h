// The report's figures and notes as people read them, in the report's language.
#pragma once

#include <string>

#include "recognisers/common/language.h"
#include "recognisers/scoring/item_analysis.h"
#include "recognisers/scoring/points.h"

namespace examreport {

using recognisers::Language;

// The value rounded to `decimals` places, with a decimal comma in Polish and a point in
// English, "-0" never written: "0,73", "-0,12", "12".
std::string decimalText(double value, int decimals, Language language);

// scoring::pointsText with the language's separator: "2,5" in Polish, "2.5" in English.
std::string pointsText(scoring::Points points, Language language);

// Why a figure has no value, in a few words: "jeden student".
const char* undefinedText(scoring::Undefined why, Language language);

// The figure as HTML: its value, or a dash with the reason beside it.
std::string figureHtml(const scoring::Figure& figure, int decimals, Language language);

// What a flag means for the question and what to check, as plain text.
std::string flagText(scoring::QuestionFlag flag, const scoring::QuestionAnalysis& question,
                     Language language);

}  // namespace examreport
