// The reviewer's corrections `poprawki.txt`: UTF-8 (a byte-order mark allowed), `#` starts a
// comment, one correction a line, a later line winning, an optional time stamp in front:
//
//   2027-01-20 10:14 karta 7 pytanie 12 = B   # the answer of question 12 on sheet 7 ("-" none)
//   karta 9 odpowiedzi = A C BD - E ...       # the answers of a refused sheet, one group each
//   karta 9 student = 123456                  # sheet 9 belongs to album number 123456
//   karta 11 pomin                            # sheet 11 is not part of the exam
//
// `karta N` is the record number. The review writes each line with a time stamp and the
// automatic reading beside the value as a comment ("# odczyt: C", "# odczyt: -",
// "# odczyt: brak" for a refused sheet).
#pragma once

#include <array>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recognisers/scoring/answer_key.h"

namespace scoring {

inline constexpr std::string_view correctionsFileName = "poprawki.txt";

struct Correction {
    enum class Kind { answer, answers, student, skip };
    Kind kind = Kind::answer;
    int sheet = 0;                 // the record number
    int question = 0;              // answer: the question, from 1
    std::vector<Options> answers;  // answer: one group; answers: one per question
    std::string album;             // student
    std::string stamp;             // "2027-01-20 10:14" or empty
    std::string reading;           // the text after "odczyt:" in the comment, or empty
    int line = 0;                  // where it was read
    bool operator==(const Correction&) const = default;
};

struct Corrections {
    std::string file;
    std::vector<Correction> lines;  // in file order
};

// The corrections of the text. Throws InputError naming `file`, the line and what is wrong.
Corrections readCorrections(std::string_view text, const std::string& file);

// readCorrections of the file at `path`.
Corrections readCorrectionsFile(const std::string& path);

// The line of one correction as the review writes it (no line end): the stamp when there is
// one, the correction, and "  # odczyt: READING" when there is a reading.
std::string formatCorrection(const Correction& correction);

// "2027-01-20 10:14", the local time of `time`.
std::string timeStamp(std::time_t time);

// Adds the lines (each with its line end) after the file's content and replaces the file
// by write and rename; a missing file is created. Throws InputError when the old file cannot be
// read and std::runtime_error when the new one cannot be written (the old one then stays).
void appendCorrections(const std::string& path, const std::vector<Correction>& corrections);

// What a take-back names: every line of one sheet of one kind (of one question for an answer).
struct CorrectionTarget {
    int sheet = 0;
    Correction::Kind kind = Correction::Kind::answer;
    int question = 0;  // answer: the question
    bool operator==(const CorrectionTarget&) const = default;
};

CorrectionTarget targetOf(const Correction& correction);

// The text without every line of the target, so that what was read counts again (an earlier
// line of the target does not win instead); every other line, comment and blank line kept byte
// for byte. Throws InputError naming `file` when the text is no corrections file.
std::string withoutTarget(std::string_view text, const CorrectionTarget& target,
                          const std::string& file);

// Takes the target back in the file at `path` (withoutTarget), by write and rename; the number
// of lines removed. A missing file, or one without the target, stays as it is. Throws as
// appendCorrections.
int takeBackCorrections(const std::string& path, const CorrectionTarget& target);

// What the corrections decide for one sheet, the later line winning.
struct SheetCorrections {
    std::array<std::optional<Options>, largestQuestionCount> answers;  // by question
    std::array<int, largestQuestionCount> answerLines{};               // their lines
    std::optional<std::string> album;
    int albumLine = 0;
    bool skipped = false;
    bool keyedIn = false;  // answers given for the whole sheet
    int keyedInLine = 0;
    int keyedInCount = 0;  // how many groups the whole sheet was given
};

// The decisions of every corrected sheet, by record number.
std::map<int, SheetCorrections> correctionsBySheet(const Corrections& corrections);

}  // namespace scoring
