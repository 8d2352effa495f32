#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetform/form_layout.h"
#include "recognisers/sheetform/form_options.h"
#include "recognisers/sheetform/warnings.h"

namespace sheetform {

// What one run of `sheetform forms` prints, and the sheet map that goes beside it.
struct FormRun {
    FormKind kind = FormKind::blank;
    std::vector<PageContent> pages;
    // Coded sheets (--serial, --students): one line per page; a blank sheet's names no student.
    std::optional<std::vector<scoring::StudentSheet>> map;
};

// The pages of the run the options ask for, with its warnings to `warn`. Coded sheets are numbered
// after the sheet maps beside the PDF (issued_serials.h). Throws std::invalid_argument for numbers,
// a protocol or a student that cannot be printed, std::runtime_error for a file that cannot be
// read.
FormRun planForms(const Options& options, const FormWording& wording, const Warn& warn);

}  // namespace sheetform
