// The reviewer's decisions: a posted form read as one correction of the scoring library's
// corrections file, and the file changed by it.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "recognisers/scoring/corrections.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

// The fields of a posted form, by name (a name may come more than once).
using FormFields = std::multimap<std::string, std::string>;

// A decision that cannot be taken; what() says why, in the review's language.
class DecisionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the decisions may refer to.
struct DecisionScope {
    const std::vector<SheetRow>* rows = nullptr;  // the review's sheets
    const scoring::SheetMap* map = nullptr;
    int questions = 50;       // questions of the exam
    bool keyedCount = false;  // keyed-in answers must give exactly `questions` groups
    Language language = Language::polish;
};

// What a form asks for: a correction to add, or the corrections of one target to take back.
struct Decision {
    enum class Kind { add, takeBack };
    Kind kind = Kind::add;
    scoring::Correction correction;    // add: the line; takeBack: its sheet
    scoring::CorrectionTarget target;  // takeBack: what to take back
    std::optional<char> toggled;       // add of an answer: the option toggled ('A'..'E')
};

// Reads the form: `karta` N and one of `przelacz` "Q:O" (toggle option O of question Q),
// `ustaw` "Q:OPTIONS" (set the answer), `odpowiedzi` (every answer of the sheet), `student`
// (an album number, anything after it ignored), `pomin`, or `cofnij` ("pytanie Q",
// "odpowiedzi", "student", "pomin": take that back). Throws DecisionError.
Decision readDecision(const FormFields& form, const DecisionScope& scope);

// Applies the decision to the corrections file at `path`, read as it is on disk now: a toggle
// starts from the sheet's corrected answer or else its reading; an added line carries the time
// stamp and the automatic reading; a take-back removes every line of the target
// (scoring::takeBackCorrections). Returns the
// line written (empty for a take-back). Throws DecisionError, scoring::InputError for a file
// that cannot be read, std::runtime_error for one that cannot be written (it then stays as it
// was).
std::string applyDecision(const Decision& decision, const DecisionScope& scope,
                          const std::string& path);

// The corrections file at `path`; none when it does not exist.
scoring::Corrections currentCorrections(const std::string& path);

// The automatic reading of question q (from 1) of the row: "C", "-", "- (C niejednoznaczne)".
std::string readingOf(const SheetRow& row, int question);

}  // namespace sheetreview
