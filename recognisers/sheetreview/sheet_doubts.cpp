/*
 * Derives the doubts of a row from its status, its four numbers and its answer values, measured
 * against the exam. sheetDoubts looks at one row alone; findDoubts runs it over all rows and then
 * compares their numbers, so a duplicate comes last in a row's list. Double marks follow the
 * scoring library where the sheet's variant has a key, and a plain count of marks elsewhere. The
 * caller sets exam.codedSheets beforehand, for which anyCodedSheet gives the answer, as findDoubts
 * does not work it out.
 */
#include "recognisers/sheetreview/sheet_doubts.h"

#include <bit>
#include <map>

#include "recognisers/scoring/sheet_code.h"

namespace sheetreview {

namespace {

// Asks for the full 250 values besides the status, because optionsWith indexes the answers without
// a bounds check.
bool recognised(const SheetRow& row) {
    return row.status == SheetStatus::recognised &&
           row.answers.size() == static_cast<std::size_t>(sheetQuestions * optionsPerQuestion);
}

// The scoring of the sheet as read under its variant's key; none without one.
std::optional<scoring::SheetScore> scoreAsRead(const SheetRow& row, const ExamQuestions& exam) {
    if (!exam.key)
        return std::nullopt;
    const auto variant = scoring::sheetVariant(*exam.key, &row.numbers, exam.variants);
    const scoring::VariantKey* variantKey = variant ? exam.key->variant(*variant) : nullptr;
    if (variantKey == nullptr)
        return std::nullopt;
    return scoring::scoreSheet(*exam.key, *variantKey, sheetMarks(row));
}

// Ambiguous answers and double marks of the exam's questions, marks beyond them.
void addQuestionDoubts(const SheetRow& row, const ExamQuestions& exam, std::vector<Doubt>& doubts) {
    const std::optional<scoring::SheetScore> score = scoreAsRead(row, exam);
    for (int q = 0; q < sheetQuestions; ++q) {
        const OptionBits marked = optionsWith(row.answers, q, 1);
        const OptionBits ambiguous = optionsWith(row.answers, q, -1);
        // Here q counts from 0, so with 30 questions q = 30 is question 31. Clear and ambiguous
        // marks share one doubt, and the continue keeps them from being reported again as
        // ambiguous or double.
        if (q >= exam.count) {
            if ((marked | ambiguous) != 0)
                doubts.push_back({DoubtKind::beyondQuestions, q + 1, marked | ambiguous, {}});
            continue;
        }
        if (ambiguous != 0)
            doubts.push_back({DoubtKind::ambiguousAnswer, q + 1, ambiguous, {}});
        const auto at = static_cast<std::size_t>(q);
        // A score overrules the count, so two marks in a question that takes several answers need
        // not be a double mark. Without a score the set bits of the clear marks are counted: B and
        // D are 2 + 8 = 10, two bits. Ambiguous marks are left out of that count.
        const bool doubleMark = score && at < score->questions.size()
                                    ? score->questions[at].outcome == scoring::Outcome::doubleMark
                                    : std::popcount(marked) > 1;
        if (doubleMark)
            doubts.push_back({DoubtKind::doubleMark, q + 1, marked, {}});
    }
}

// An ambiguous -1 counts as a mark too, and so does one beyond the exam's questions.
bool anyMark(const SheetRow& row) {
    for (const int value : row.answers)
        if (value != 0)
            return true;
    return false;
}

bool validCode(const SheetRow& row) {
    return scoring::decodeSheetCode(row.numbers).has_value();
}

}  // namespace

// Leaves variants and codedSheets at their defaults; callers set them afterwards where they apply.
ExamQuestions examQuestionsOf(const scoring::AnswerKey& key) {
    ExamQuestions exam;
    exam.count = key.questionCount;
    exam.key = key;
    return exam;
}

scoring::SheetMarks sheetMarks(const SheetRow& row) {
    scoring::SheetMarks marks{};
    // Returns the zeroed marks, since a row without its full answers cannot be indexed.
    if (!recognised(row))
        return marks;
    for (int q = 0; q < sheetQuestions; ++q)
        marks[static_cast<std::size_t>(q)] = {
            static_cast<scoring::Options>(optionsWith(row.answers, q, 1)),
            static_cast<scoring::Options>(optionsWith(row.answers, q, -1))};
    return marks;
}

// Option o of question q is at q * 5 + o and becomes bit o: the fifth option of the third question
// is index 14 and bit 16. The answers must reach that far.
OptionBits optionsWith(const std::vector<int>& answers, int q, int value) {
    OptionBits options = 0;
    for (int o = 0; o < optionsPerQuestion; ++o)
        if (answers[static_cast<std::size_t>(q * optionsPerQuestion + o)] == value)
            options |= 1u << o;
    return options;
}

std::vector<Doubt> sheetDoubts(const SheetRow& row, const ExamQuestions& exam) {
    std::vector<Doubt> doubts;
    if (row.status == SheetStatus::refused)
        doubts.push_back({DoubtKind::refused, 0, 0, {}});
    if (row.status == SheetStatus::unreadable)
        doubts.push_back({DoubtKind::unreadable, 0, 0, {}});
    // Refused and unreadable rows leave with their single doubt, missing ones with none.
    if (!recognised(row))
        return doubts;
    if (exam.codedSheets && !validCode(row))
        doubts.push_back({DoubtKind::failedCheck, 0, 0, {}});
    if (!anyMark(row))
        doubts.push_back({DoubtKind::noAnswer, 0, 0, {}});
    addQuestionDoubts(row, exam, doubts);
    return doubts;
}

bool anyCodedSheet(const std::vector<SheetRow>& rows) {
    for (const SheetRow& row : rows)
        if (recognised(row) && validCode(row))
            return true;
    return false;
}

void findDoubts(std::vector<SheetRow>& rows, const ExamQuestions& exam) {
    std::map<std::array<int, 4>, std::vector<int>> sheetsByNumbers;
    for (SheetRow& row : rows) {
        row.doubts = sheetDoubts(row, exam);
        if (recognised(row) && row.numbers != std::array<int, 4>{})
            sheetsByNumbers[row.numbers].push_back(row.number);
    }
    // Needs a second pass, because an earlier sheet can only name a later one once all numbers are
    // collected. Rows with all-zero numbers were not collected, so the lookup misses them.
    for (SheetRow& row : rows) {
        if (!recognised(row))
            continue;
        const auto found = sheetsByNumbers.find(row.numbers);
        if (found == sheetsByNumbers.end() || found->second.size() < 2)
            continue;
        Doubt duplicate{DoubtKind::duplicateNumbers, 0, 0, {}};
        // Drops the row itself by its number: if sheets 1, 3 and 6 agree, sheet 3 lists 1 and 6.
        for (const int other : found->second)
            if (other != row.number)
                duplicate.sheets.push_back(other);
        row.doubts.push_back(duplicate);
    }
}

}  // namespace sheetreview
