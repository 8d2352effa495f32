#pragma once

#include <string>
#include <vector>

#include "recognisers/sheetform/sheet_numbers.h"

namespace sheetform {

enum class Language { Polish, English };

// Where the student's name and album number stand: lines to write them on, or printed.
enum class FormKind { blank, perStudent };

// The fixed texts of the form in one language (UTF-8).
struct FormWording {
    std::string defaultTitle;
    std::string instructionsHeading;
    std::string fillInYourName;             // first paragraph of a blank form
    std::string checkYourName;              // first paragraph of a per-student form
    std::vector<std::string> instructions;  // the further paragraphs, wrapped to the column
    std::string numbersLabel;               // over the number block
    std::string nameLabel;
    std::string albumLabel;
    std::string signatureLabel;
    std::string numbersCaption;  // "%s" stands for the numbers in digits
    std::string sheetCaption;    // "%d" for the serial, "%c" for the variant letter
};

const FormWording& wordingFor(Language language);

// The paragraphs of the instructions of a form of that kind.
std::vector<std::string> instructionParagraphs(const FormWording& wording, FormKind kind);

// The numbers of a page as printed in digits beside their marks: "12; 300; 5; 7".
std::string numbersInDigits(const SheetNumbers& numbers);

// The caption of a page whose numbers are given as they are: "Numery karty: 12; 300; 5; 7".
std::string numbersCaption(const FormWording& wording, const SheetNumbers& numbers);

// The caption of a coded sheet: "Karta nr 7, wariant B".
std::string sheetCaption(const FormWording& wording, int serial, char variantLetter);

// Throws std::invalid_argument when the title holds a control character (a line
// break among them): the title is one printed line. Whether it is valid UTF-8 is
// checked where it is measured (text_setter.h).
void checkTitle(const std::string& title);

}  // namespace sheetform
