// Every scored sheet's marked sheet, for raport/karty/: NUMER_ALBUMU.png for a graded student,
// the sheet's image name (skanerNNNN.png) for any other sheet (marked_sheet_files.h).
#pragma once

#include <string>
#include <vector>

#include "recognisers/common/language.h"
#include "recognisers/examreport/marked_sheet_files.h"
#include "recognisers/scoring/exam_results.h"

namespace examreport {

struct MarkedSheetSettings {
    std::string directory;  // where the pictures go (made when missing)
    std::string toolDir;    // the converters of PNG and TIFF sheets
    recognisers::Language language = recognisers::Language::polish;
    bool staged = false;  // the pictures are copied into place later: not synced to the disk
};

struct MarkedSheets {
    std::vector<std::string> files;          // per row: the file name in the directory, or empty
    std::vector<scoring::Wording> problems;  // why a scored sheet has none, one line each
    std::string unusableTemplate;  // why the template cannot be used (then no sheet is drawn)
};

// Reads the template wzorzec.bmp and each scored sheet's image in the working directory (as the
// recognisers find them) and writes its marked sheet by write and rename. A sheet without an
// image, one that cannot be read or is refused leaves a problem and no file; a template that
// cannot be used leaves its reason and no file at all. The sheets are shared among the machine's
// cores. Throws std::runtime_error when a picture cannot be written.
MarkedSheets writeMarkedSheets(const scoring::AnswerKey& key, const scoring::ExamResults& results,
                               const MarkedSheetSettings& settings);

}  // namespace examreport
