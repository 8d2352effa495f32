/*
 * Turns marks into points. scoreQuestion settles cancelled questions itself and hands the others
 * to oneAnswer or severalAnswers. scoreSheet adds up its results over a variant; SheetScorer calls
 * it beforehand for each of the 32 marked sets and then looks the scores up, so a change of rule
 * in scoreQuestion reaches both ways. The counting, the flags and the floor of the total stand in
 * both loops and must be changed together.
 */
#include "recognisers/scoring/sheet_scoring.h"

#include <array>
#include <bit>
#include <cstdint>

namespace scoring {
namespace {

// How many options are set (five bits at most).
int count(Options options) {
    // The table is made at compile time, one entry per set of five options: 22 is binary 10110, so
    // counts[22] is 3. The mask below keeps the index within the table and drops higher bits.
    constexpr std::array<std::uint8_t, 32> counts = [] {
        std::array<std::uint8_t, 32> table{};
        for (unsigned bits = 0; bits < table.size(); ++bits)
            table[bits] = static_cast<std::uint8_t>(std::popcount(bits));
        return table;
    }();
    return counts[options & 31u];
}

Outcome setOutcome(Options marked, Options correct) {
    if (marked == 0)
        return Outcome::blank;
    return marked == correct ? Outcome::right : Outcome::wrong;
}

QuestionScore oneAnswer(const AnswerKey& key, const KeyQuestion& question, Options marked) {
    switch (count(marked)) {
        case 0:
            return {Points{}, Outcome::blank};
        case 1:
            if (marked == question.correct)
                return {question.points, Outcome::right};
            return {-key.wrongPenalty, Outcome::wrong};
        default:
            return {Points{}, Outcome::doubleMark};
    }
}

QuestionScore severalAnswers(const AnswerKey& key, const KeyQuestion& question, Options marked) {
    // Part of the correct set is still `wrong`, even where it earns points below.
    const Outcome outcome = setOutcome(marked, question.correct);
    if (key.several == SeveralAnswers::allOrNothing)
        return {outcome == Outcome::right ? question.points : Points{}, outcome};
    const int right = count(marked & question.correct);
    const int wrong = count(marked & static_cast<Options>(~question.correct));
    // With A, B and C correct and A, B and D marked, right is 2 and wrong is 1, so a question of 3
    // points gives 3 x 1 / 3 = 1. This return keeps the result from going below 0; it also comes
    // before the division when no option is correct, as right is then 0.
    if (right <= wrong)
        return {Points{}, outcome};
    // Whole units: Points::unitsPerPoint is divisible by every count of correct options.
    const long long units = question.points.units * (right - wrong) / count(question.correct);
    return {Points{units}, outcome};
}

}  // namespace

QuestionScore scoreQuestion(const AnswerKey& key, const KeyQuestion& question,
                            QuestionMarks marks) {
    if (question.cancelled) {
        const bool leftOut = key.cancelledMode == CancelledQuestions::leftOut;
        return {leftOut ? Points{} : question.points, Outcome::cancelled, false, leftOut};
    }
    QuestionScore score = question.severalAnswers() ? severalAnswers(key, question, marks.marked)
                                                    : oneAnswer(key, question, marks.marked);
    score.ambiguous = marks.ambiguous != 0;
    return score;
}

// `marks` is indexed without a check, so the variant may have at most largestQuestionCount
// questions.
SheetScore scoreSheet(const AnswerKey& key, const VariantKey& variant, const SheetMarks& marks) {
    SheetScore sheet;
    sheet.maximum = maximumOf(key, variant);
    sheet.questions.reserve(variant.questions.size());
    Points sum;
    for (std::size_t q = 0; q < variant.questions.size(); ++q) {
        const QuestionScore score = scoreQuestion(key, variant.questions[q], marks[q]);
        sum += score.points;
        sheet.right += score.outcome == Outcome::right;
        sheet.wrong += score.outcome == Outcome::wrong;
        sheet.blank += score.outcome == Outcome::blank;
        sheet.doubleMarks += score.outcome == Outcome::doubleMark;
        sheet.ambiguous += score.ambiguous;
        sheet.questions.push_back(score);
    }
    for (std::size_t q = variant.questions.size(); q < marks.size(); ++q)
        sheet.marksBeyond = sheet.marksBeyond || marks[q].marked != 0 || marks[q].ambiguous != 0;
    // Raised to 0 only here, after the summing, so a penalty still eats into points won elsewhere:
    // +1, -1 and -1 give 0.
    sheet.total = sum < Points{} ? Points{} : sum;
    return sheet;
}

// The scorer keeps references, so the key and the variant have to outlive it and stay unchanged:
// the tables are not worked out again.
SheetScorer::SheetScorer(const AnswerKey& key, const VariantKey& variant)
    : key_(key), variant_(variant), questions_(variant.questions.size()) {
    maximum_ = maximumOf(key, variant);
    for (std::size_t q = 0; q < questions_.size(); ++q) {
        const KeyQuestion& question = variant.questions[q];
        questions_[q].cancelled = question.cancelled;
        // The ambiguous options are passed as 0, so the table never carries that flag; `score`
        // adds it for each sheet.
        for (unsigned marked = 0; marked < 32; ++marked)
            questions_[q].byMarked[marked] =
                scoreQuestion(key, question, {static_cast<Options>(marked), 0});
    }
}

SheetScore SheetScorer::score(const SheetMarks& marks) const {
    SheetScore sheet;
    sheet.maximum = maximum_;
    sheet.questions.resize(questions_.size());
    // One counter per Outcome, indexed by the enumerator's value; a sixth outcome would need a
    // larger array.
    std::array<int, 5> outcomes{};
    Points sum;
    for (std::size_t q = 0; q < questions_.size(); ++q) {
        const Question& question = questions_[q];
        QuestionScore& score = sheet.questions[q];
        // Marks outside the five options only come from elsewhere: scored the long way.
        const QuestionScore& found =
            marks[q].marked < 32 ? question.byMarked[marks[q].marked]
                                 : scoreQuestion(key_, variant_.questions[q], {marks[q].marked, 0});
        // Field by field: a copy of the whole and a change of one field stalls the stores.
        score.points = found.points;
        score.outcome = found.outcome;
        score.leftOut = found.leftOut;
        score.ambiguous = !question.cancelled && marks[q].ambiguous != 0;
        sum += score.points;
        ++outcomes[static_cast<std::size_t>(score.outcome)];
        sheet.ambiguous += score.ambiguous;
    }
    sheet.right = outcomes[static_cast<std::size_t>(Outcome::right)];
    sheet.wrong = outcomes[static_cast<std::size_t>(Outcome::wrong)];
    sheet.blank = outcomes[static_cast<std::size_t>(Outcome::blank)];
    sheet.doubleMarks = outcomes[static_cast<std::size_t>(Outcome::doubleMark)];
    for (std::size_t q = questions_.size(); q < marks.size(); ++q)
        sheet.marksBeyond = sheet.marksBeyond || marks[q].marked != 0 || marks[q].ambiguous != 0;
    sheet.total = sum < Points{} ? Points{} : sum;
    return sheet;
}

}  // namespace scoring
