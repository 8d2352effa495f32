// Finding the doubts of every sheet of a review.
#pragma once

#include <array>
#include <vector>

#include "recognisers/scoring/answer_key.h"
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

inline constexpr int sheetQuestions = 50;
inline constexpr int optionsPerQuestion = 5;

// What the review knows of the exam's questions.
struct ExamQuestions {
    int count = sheetQuestions;  // the questions the exam uses (all of the sheet without a key)
    // Per variant and question: whether it takes one answer only (every question without a
    // key). A sheet's variant is that of its code, 0 when it has no valid code.
    std::array<std::array<bool, sheetQuestions>, 8> oneAnswer = allOneAnswer();
    // Whether the sheets carry coded numbers that the check applies to.
    bool codedSheets = false;

    static std::array<std::array<bool, sheetQuestions>, 8> allOneAnswer() {
        std::array<std::array<bool, sheetQuestions>, 8> all{};
        for (auto& variant : all)
            variant.fill(true);
        return all;
    }
};

// The questions of the key: its count, and per variant with a key the questions that take one
// answer (a cancelled one takes any).
ExamQuestions examQuestionsOf(const scoring::AnswerKey& key);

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
