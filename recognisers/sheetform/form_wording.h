#pragma once

#include <string>
#include <vector>

#include "recognisers/sheetform/sheet_numbers.h"

namespace sheetform {

enum class Language { Polish, English };

// The fixed texts of the form in one language (UTF-8).
struct FormWording {
    std::string defaultTitle;
    std::string instructionsHeading;
    std::vector<std::string> instructions;  // paragraphs, wrapped to the column
    std::string numbersHeading;             // above the pre-printed numbers
    std::string numbersNote;                // below them
};

const FormWording& wordingFor(Language language);

// The numbers of a page as printed in digits beside their marks: "12; 300; 5; 7".
std::string numbersInDigits(const SheetNumbers& numbers);

// Throws std::invalid_argument when the title holds a control character (a line
// break among them): the title is one printed line. Whether it is valid UTF-8 is
// checked where it is measured (text_setter.h).
void checkTitle(const std::string& title);

}  // namespace sheetform
