// The figures of an exam's item analysis: how the test as a whole came out, how hard each
// question was, whether it tells the stronger students from the weaker, and which options drew
// whom. Computed over the graded students (a score and a grade); per question of the exam, the
// variants joined through their order (`KeyQuestion::examQuestion`).
//
// - A question's score is its points on the sheet (a penalty makes it negative); the item
//   score sum X of a student is the sum over every question that is not cancelled. Cancelled
//   questions are left out of every figure of the test; their option counts are still given.
// - The points of a student (`SheetScore::total`: never below 0, cancelled points included)
//   give the mean, median, standard deviation (n - 1), minimum, maximum and the groups.
// - Difficulty p: the question's mean score over its points.
// - Discrimination D: p in the upper group minus p in the lower group. Each group is the
//   ceil(27 % of the students) with the highest (lowest) points, and every student tied with the
//   last one taken in joins it too.
// - Correlation: Pearson's r of the question's score with X minus that score (the other
//   questions), which is the corrected point-biserial for a 0/1 question.
// - Alpha (KR-20 for 0/1 questions): k/(k - 1) * (1 - sum var_i / var X) over the k questions
//   that are not cancelled, a question everyone answered alike included; alpha without a question
//   is the same over the other k - 1. SEM = SD * sqrt(1 - alpha), SD of the points.
//
// A figure that cannot be computed carries the reason instead of a value (see `Undefined`).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "recognisers/scoring/exam_results.h"

namespace scoring {

// Why a figure has no value.
enum class Undefined : std::uint8_t {
    none,
    noStudents,       // nobody was graded
    oneStudent,       // a spread needs two students at least
    noVariance,       // every student has the same score on the question
    noSpreadOfTotal,  // every student has the same sum (of the other questions)
    groupsOverlap,    // ties make the upper and the lower group share students
    tooFewQuestions,  // alpha needs two questions that are not cancelled
    noPoints,         // the question is worth no points
    cancelled,        // the question is cancelled
};

struct Figure {
    double value = 0;
    Undefined undefined = Undefined::none;

    bool defined() const { return undefined == Undefined::none; }
    static Figure of(double value) { return {value, Undefined::none}; }
    static Figure none(Undefined why) { return {0, why}; }
};

// Below these a question is flagged.
inline constexpr double lowDiscriminationBelow = 0.1;
inline constexpr double veryHardBelow = 0.2;
inline constexpr double veryEasyAbove = 0.95;
// The share of the students in each of the upper and lower groups, in percent.
inline constexpr int groupPercent = 27;

// How many students chose each option (alone or with others), none, or more than one.
struct OptionCounts {
    std::array<int, optionCount> options{};
    int empty = 0;
    int several = 0;
};

enum class QuestionFlag : std::uint8_t {
    cancelled,
    sameForEveryone,    // no variance: it tells nobody apart
    lowDiscrimination,  // D below 0.1 or negative
    lowCorrelation,     // the correlation below 0.1 or negative
    upperPrefersWrong,  // a wrong option drew more of the upper group than a right one
    veryEasy,           // p above 0.95
    veryHard,           // p below 0.2
};

// The right options of a question in one variant.
struct VariantOptions {
    int variant = 0;
    Options correct = 0;
};

struct QuestionAnalysis {
    int question = 0;  // of the exam (variant 0), 1-based
    bool cancelled = false;
    Points points;
    std::vector<VariantOptions> key;  // every keyed variant's right options
    Figure difficulty;
    Figure discrimination;
    Figure correlation;
    Figure alphaWithout;
    OptionCounts all, upper, lower;
    Options upperDrawn = 0;  // the wrong options behind upperPrefersWrong
    std::vector<QuestionFlag> flags;

    bool flagged(QuestionFlag flag) const;
    // Whether every keyed variant has the same right options.
    bool sameKeyInEveryVariant() const;
};

// The figures of the test over a set of students.
struct TestFigures {
    int students = 0;
    int questions = 0;  // counted: not cancelled
    Figure mean, median, deviation, minimum, maximum;
    Figure alpha;
    Figure measurementError;
};

struct VariantFigures {
    int variant = 0;
    TestFigures figures;
};

struct StudentGroups {
    int size = 0;   // ceil(27 % of the students), before ties
    int upper = 0;  // students in the upper group, ties taken in
    int lower = 0;
    Points upperFrom;  // the points from which a student is in the upper group
    Points lowerTo;    // ... up to which in the lower group
    bool overlap = false;
};

struct ItemAnalysis {
    TestFigures exam;
    StudentGroups groups;
    std::vector<QuestionAnalysis> questions;  // one per question of the exam, in order
    std::vector<VariantFigures> variants;     // every keyed variant, in order
};

// Whether a row counts among the graded students of the analysis.
bool analysed(const ResultRow& row);

ItemAnalysis analyseItems(const AnswerKey& key, const ExamResults& results);

}  // namespace scoring
