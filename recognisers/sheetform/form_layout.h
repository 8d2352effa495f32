#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetform/form_wording.h"
#include "recognisers/sheetform/sheet_numbers.h"
#include "recognisers/sheetform/text_setter.h"

namespace sheetform {

// What one page carries beside the blank form.
struct PageContent {
    SheetNumbers numbers{};
    std::string caption;  // in the number block: the sheet as a person reads it; may be empty
    std::optional<scoring::Student> student;  // (UTF-8) printed in place of the lines to write on
};

// The blank form without its marks: every text, and the filled rectangles of the lines (the
// number block's frame, the lines to write on). Throws std::invalid_argument for a title that
// cannot be printed (not UTF-8, too long); the placement keeps the rules of text_clearance.h.
struct FormLayout {
    std::vector<PlacedText> texts;
    std::vector<Box> rules;
};

FormLayout blankFormLayout(const TextSetter& setter, const FormWording& wording,
                           const std::string& title, FormKind kind);

// The texts a page adds to the blank form: its caption and, on a per-student form, the
// student's name and album number; checked with the rules of text_clearance.h against the blank
// form. Throws std::invalid_argument when the student's name or album number does not fit.
std::vector<PlacedText> pageTexts(const TextSetter& setter, const PageContent& page,
                                  const FormLayout& blank);

}  // namespace sheetform
