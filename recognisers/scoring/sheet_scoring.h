// The scoring rules: the points of one question and of one sheet under the answer key.
//
// - One-answer question (one correct option): exactly that option marked gives its points;
//   exactly one other option gives minus the key's penalty; nothing marked gives 0; two or more
//   marks give 0, with no penalty, and a double mark.
// - Several-answer question: all or nothing (the marked set equals the correct set), or in
//   part: (right ticks - wrong ticks) / correct options x points, never below 0.
// - Cancelled question: everyone gets its points whatever is marked, or it is left out of the
//   maximum (and gives nothing).
// - An ambiguous mark counts as not marked, and the question is flagged.
// - Marks on questions beyond the key's count are never scored; the sheet is flagged.
// - A sheet's total is never below 0.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "recognisers/scoring/answer_key.h"

namespace scoring {

// What one question of a sheet shows: the options read as marked (1) and as ambiguous (-1).
struct QuestionMarks {
    Options marked = 0;
    Options ambiguous = 0;
    bool operator==(const QuestionMarks&) const = default;
};

using SheetMarks = std::array<QuestionMarks, largestQuestionCount>;

enum class Outcome : std::uint8_t { right, wrong, blank, doubleMark, cancelled };

struct QuestionScore {
    Points points;
    Outcome outcome = Outcome::blank;
    bool ambiguous = false;  // an ambiguous mark was taken as not marked
    bool leftOut = false;    // cancelled and left out of the maximum
    bool operator==(const QuestionScore&) const = default;
};

QuestionScore scoreQuestion(const AnswerKey& key, const KeyQuestion& question, QuestionMarks marks);

struct SheetScore {
    std::vector<QuestionScore> questions;  // the key's questions, by position
    Points total;                          // never below 0
    Points maximum;
    int right = 0;
    int wrong = 0;
    int blank = 0;
    int doubleMarks = 0;
    int ambiguous = 0;         // questions flagged as ambiguous
    bool marksBeyond = false;  // marks (or ambiguous ones) on questions beyond the key's count
    bool operator==(const SheetScore&) const = default;
};

// The rules applied question by question: the straightforward way, SheetScorer's reference.
SheetScore scoreSheet(const AnswerKey& key, const VariantKey& variant, const SheetMarks& marks);

// scoreSheet by tables, for the many sheets of one variant: each question's score for each of
// the 32 sets of marked options is worked out once (by scoreQuestion) when the scorer is made,
// so that a sheet costs a look-up per question.
class SheetScorer {
  public:
    SheetScorer(const AnswerKey& key, const VariantKey& variant);
    // What scoreSheet(key, variant, marks) gives.
    SheetScore score(const SheetMarks& marks) const;

  private:
    struct Question {
        std::array<QuestionScore, 32> byMarked;  // indexed by the marked options
        bool cancelled = false;                  // a cancelled question flags no ambiguity
    };
    const AnswerKey& key_;
    const VariantKey& variant_;
    std::vector<Question> questions_;
    Points maximum_;
};

}  // namespace scoring
