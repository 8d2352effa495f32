// Why a sheet needs a reviewer's decision.
#pragma once

#include <vector>

namespace sheetreview {

enum class DoubtKind {
    refused,           // the sheet could not be aligned
    unreadable,        // its image could not be read
    ambiguousAnswer,   // an answer's outline carries extra ink (read -1)
    doubleMark,        // more options marked than the question takes
    noAnswer,          // nothing marked on the whole sheet
    beyondQuestions,   // marks on questions the exam does not have
    failedCheck,       // the four numbers are no valid sheet code
    duplicateNumbers,  // another sheet carries the same four numbers
};

// Options as bits: A is bit 0 ... E is bit 4.
using OptionBits = unsigned;

struct Doubt {
    DoubtKind kind = DoubtKind::refused;
    int question = 0;         // from 1; 0 for the sheet as a whole
    OptionBits options = 0;   // the ambiguous or marked options of the question
    std::vector<int> sheets;  // duplicateNumbers: the other sheets' record numbers
    bool operator==(const Doubt&) const = default;
};

}  // namespace sheetreview
