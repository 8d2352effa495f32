// Every scored sheet's marked sheet in raport/karty/: NUMER_ALBUMU.png for a graded student,
// the sheet's image name (skanerNNNN.png) for any other sheet.
#pragma once

#include <string>
#include <vector>

#include "recognisers/common/language.h"
#include "recognisers/scoring/exam_results.h"

namespace examreport {

struct MarkedSheetSettings {
    std::string directory;  // where the pictures go (made when missing)
    std::string toolDir;    // the converters of PNG and TIFF sheets
    recognisers::Language language = recognisers::Language::polish;
};

struct MarkedSheets {
    std::vector<std::string> files;          // per row: the file name in the directory, or empty
    std::vector<scoring::Wording> problems;  // why a scored sheet has none, one line each
};

// The file name of a row's marked sheet: the album number when it is a graded student's and
// only of letters, digits, '-' and '_' (and not itself a sheet image's name); otherwise the
// record number's image name, so that no name from a sheet map ever makes a path.
std::string markedSheetName(const scoring::ResultRow& row);

// Reads the template wzorzec.bmp and each scored sheet's image in the working directory (as the
// recognisers find them) and writes its marked sheet by write and rename. A sheet without an
// image, one that cannot be read or is refused, or a missing template leaves a problem and no
// file. The sheets are shared among the machine's cores. Throws std::runtime_error when a
// picture cannot be written.
MarkedSheets writeMarkedSheets(const scoring::AnswerKey& key, const scoring::ExamResults& results,
                               const MarkedSheetSettings& settings);

}  // namespace examreport
