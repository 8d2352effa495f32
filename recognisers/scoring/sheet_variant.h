// The variant a sheet is scored under when no student's line of the sheet map gives it (a
// sheet assigned by a correction takes the variant of its student's line).
#pragma once

#include <optional>

#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/sheet_code.h"

namespace scoring {

// Where the sheets of an exam carry their variant.
struct VariantSource {
    bool mapped = false;    // per-student forms with a sheet map: in the sheet code
    int variantNumber = 0;  // without a map: the number (1 to 4) that holds it; 0: variant 0
};

// - per-student forms: the variant of the code; numbers that fail the check, their third
//   number when it is a variant;
// - without a map: variant 0, or number `variantNumber` of the sheet when it is a variant;
// - when the numbers tell none (no numbers: a keyed-in sheet without a record, or a number that
//   is no variant): the key's only variant when it has one; none otherwise.
std::optional<int> sheetVariant(const AnswerKey& key, const SheetNumbers* numbers,
                                const VariantSource& source);

// The variant of the key when it has exactly one.
std::optional<int> onlyVariant(const AnswerKey& key);

}  // namespace scoring
