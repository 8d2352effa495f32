// What the review says of a doubt, and what the reviewer can do about it.
#pragma once

#include <string>

#include "recognisers/sheetreview/doubt.h"
#include "recognisers/sheetreview/review_language.h"
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

// "B, D"; "-" for no option.
std::string optionLetters(OptionBits options);

// "pytanie 12: C niejednoznaczne", "te same numery co karta 9" ...
std::string doubtText(const Doubt& doubt, Language language);

// Where the reviewer decides: on the served page ("here") or by running it.
enum class Where { staticPage, servedPage };

// What to do about a doubt of the kind on the sheet of the row.
std::string nextStep(DoubtKind kind, const SheetRow& row, Language language, Where where);

// Why a refused or unreadable sheet was not read, in plain words (the recogniser's own text is
// shown beneath it).
std::string refusalReason(const SheetRow& row, Language language);

}  // namespace sheetreview
