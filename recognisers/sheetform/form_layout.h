#pragma once

#include <string>
#include <vector>

#include "recognisers/sheetform/form_wording.h"
#include "recognisers/sheetform/sheet_numbers.h"
#include "recognisers/sheetform/text_setter.h"

namespace sheetform {

// Every text of the form without its numbers: question numbers, option letters,
// title, instructions and the heading of the number fields. Throws std::invalid_argument for a
// title that cannot be printed (not UTF-8, too long); the placement keeps the rules of
// text_clearance.h.
std::vector<PlacedText> blankFormTexts(const TextSetter& setter, const FormWording& wording,
                                       const std::string& title);

// The line that gives a page's pre-printed numbers in digits, beside the number fields;
// checked with the rules of text_clearance.h against the form's other texts.
PlacedText numbersText(const TextSetter& setter, const SheetNumbers& numbers,
                       const std::vector<PlacedText>& blankTexts);

}  // namespace sheetform
