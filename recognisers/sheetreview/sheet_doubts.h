// Finding the doubts of every sheet of a review.
#pragma once

#include <optional>
#include <vector>

#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/sheet_scoring.h"
#include "recognisers/scoring/sheet_variant.h"
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

inline constexpr int sheetQuestions = 50;
inline constexpr int optionsPerQuestion = 5;

// What the review knows of the exam's questions.
struct ExamQuestions {
    int count = sheetQuestions;  // the questions the exam uses (all of the sheet without a key)
    // The answer key beside the records: a double mark is what its scoring rules call one, in
    // the variant the scoring library gives the sheet. Without it (or for a variant it has no
    // key of), more than one mark in a question.
    std::optional<scoring::AnswerKey> key;
    scoring::VariantSource variants;  // where the sheets carry their variant
    // Whether the sheets carry coded numbers that the check applies to.
    bool codedSheets = false;
};

// The questions of the key: its count, and the key itself.
ExamQuestions examQuestionsOf(const scoring::AnswerKey& key);

// The marks of a recognised row as the scoring library takes them.
scoring::SheetMarks sheetMarks(const SheetRow& row);

// The options of question q (from 0) read with `value` (1 marked, -1 ambiguous).
OptionBits optionsWith(const std::vector<int>& answers, int q, int value);

// The doubts of one sheet on its own: refused or unreadable; ambiguous answers, double marks,
// no answer at all, marks beyond the exam's questions and (on coded sheets) numbers that fail
// the check, for a recognised sheet.
std::vector<Doubt> sheetDoubts(const SheetRow& row, const ExamQuestions& exam);

// Whether any recognised sheet carries a valid sheet code: then the exam uses coded sheets.
bool anyCodedSheet(const std::vector<SheetRow>& rows);

// Fills every row's doubts: its own, and the recognised sheets that carry the same four numbers
// as another one (0;0;0;0, numbers not printed, excepted).
void findDoubts(std::vector<SheetRow>& rows, const ExamQuestions& exam);

}  // namespace sheetreview
