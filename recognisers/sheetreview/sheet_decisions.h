// Which doubts of the review's sheets the corrections in poprawki.txt decide, so that the page
// lists under "Do decyzji" only what is left.
#pragma once

#include <map>
#include <vector>

#include "recognisers/scoring/corrections.h"
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

// A doubt is decided by:
// - any: leaving its sheet out;
// - a refused or unreadable sheet: its answers keyed in, and with a sheet map its student;
// - an ambiguous answer or a double mark: that question's answer set (or the sheet keyed in);
// - no answer at all, marks beyond the exam: any answer of the sheet set;
// - numbers that fail the check: the sheet assigned to a student;
// - the same numbers as other sheets: the sheet assigned to a student, or every other one
//   left out or assigned.
class SheetDecisions {
  public:
    SheetDecisions() = default;
    SheetDecisions(const scoring::Corrections& corrections, bool withMap);

    // Per doubt of the row, whether it is decided.
    std::vector<bool> decided(const SheetRow& row) const;
    // The row has doubts and every one is decided.
    bool settled(const SheetRow& row) const;
    // The row has a doubt that is not decided.
    bool open(const SheetRow& row) const;
    // What the corrections decide for the sheet; null when it has none.
    const scoring::SheetCorrections* of(int sheet) const;
    // The sheet's correction lines that count: the last of each target, in file order.
    std::vector<scoring::Correction> linesOf(int sheet) const;

  private:
    bool decides(const Doubt& doubt, const scoring::SheetCorrections& own) const;
    bool assignedOrLeftOut(int sheet) const;

    std::map<int, std::vector<scoring::Correction>> linesBySheet_;
    std::map<int, scoring::SheetCorrections> bySheet_;
    bool withMap_ = false;
};

}  // namespace sheetreview
