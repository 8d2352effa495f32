// The answer key `klucz.txt` that an examiner writes by hand: UTF-8 (a byte-order mark allowed),
// `#` starts a comment, blank lines ignored, lines `name = value` with names in any letter case:
//
//   pytania = 30                      questions used on the sheet, 1 to 50 (required)
//   punkty = 1                        points of every question (default 1) ...
//   punkty 21-30 = 2                  ... or of some: a number, a range a-b, or a list 3, 7, 9
//   ujemne = 0.25                     taken for a wrong answer to a one-answer question (default 0)
//   wielokrotne = wszystko            several-answer questions: wszystko (all or nothing) or
//   czesciowo anulowane = 7, 12                 cancelled questions anulowane_tryb = wszyscy
//   wszyscy: everyone gets the points; pomin: left out of the maximum progi = 50 dst, 60 +dst, 70
//   db, 80 +db, 90 bdb    percent of the maximum from which a grade holds wariant 0 = A C BD E A
//   ...        the key of a variant (0 to 7): one group of letters A-E per
//                                     question, "-" for a cancelled one
//   wariant 1 kolejnosc = 3 1 2 ...   which question of variant 0 each question of variant 1 is
//
// Question numbers in `punkty` and `anulowane` are those of variant 0; a variant with an order
// takes them through it. Points may be written with a point or a comma, up to four decimals.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recognisers/scoring/points.h"
#include "recognisers/scoring/sheet_code.h"
#include "recognisers/scoring/wording.h"

namespace scoring {

inline constexpr int largestQuestionCount = 50;
inline constexpr int optionCount = 5;

// Options as bits: A is bit 0 ... E is bit 4.
using Options = std::uint8_t;

// "A", "BD", "-" for no option.
std::string optionsText(Options options);

// The options of a group of letters A-E (lower case allowed; "-" is no option); nullopt with
// `problem` set ("nieznana litera „F”", "litera „A” powtórzona") when it is none.
std::optional<Options> optionsOf(std::string_view group, Wording& problem);
// The same with the Polish text of the problem.
std::optional<Options> optionsOf(std::string_view group, std::string& problem);

enum class SeveralAnswers { allOrNothing, partial };
enum class CancelledQuestions { everyone, leftOut };

struct KeyQuestion {
    Options correct = 0;  // 0 for a cancelled question written as "-"
    bool cancelled = false;
    Points points = Points::whole(1);
    int examQuestion = 0;  // the question of variant 0 it is (1-based)

    bool severalAnswers() const { return (correct & (correct - 1)) != 0; }
};

struct VariantKey {
    int variant = 0;
    std::vector<KeyQuestion> questions;  // by position on the sheet
    bool ordered = false;                // an order was given
};

struct GradeThreshold {
    Percent from;
    std::string grade;  // the grade table's text, UTF-8
};

struct AnswerKey {
    std::string file;
    int questionCount = 0;
    Points wrongPenalty;
    SeveralAnswers several = SeveralAnswers::allOrNothing;
    CancelledQuestions cancelledMode = CancelledQuestions::everyone;
    std::vector<GradeThreshold> thresholds;  // ascending
    std::string gradeBelow = "ndst";
    std::array<std::optional<VariantKey>, variantCount> variants;

    // The key of the variant; null when it has none (or the variant is out of range).
    const VariantKey* variant(int v) const;
};

// The key's text, checked whole. Throws InputError naming `file`, the line and what is wrong: an
// unknown setting or letter, a group count other than `pytania`, a threshold out of order, a
// grade text that is not in the protocols' grade table, a setting given twice...
AnswerKey readAnswerKey(std::string_view text, const std::string& file);

// readAnswerKey of the file at `path`.
AnswerKey readAnswerKeyFile(const std::string& path);

// The points a sheet of the variant can reach: every question but those left out.
Points maximumOf(const AnswerKey& key, const VariantKey& variant);

// The grade of `total` out of `maximum` (above 0): the last threshold it reaches, or gradeBelow.
const std::string& gradeFor(const AnswerKey& key, Points total, Points maximum);

// The grade table's text (UTF-8) that `grade` matches, letter case and blanks at the ends
// ignored; nullopt when it matches none or is empty.
std::optional<std::string> gradeTableText(std::string_view grade);

}  // namespace scoring
