// The results of a whole exam: the records, the sheet maps and the corrections scored under the
// answer key, one row per student and per sheet that belongs to no student.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/corrections.h"
#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/records.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/scoring/sheet_scoring.h"

namespace scoring {

struct ExamOptions {
    // The grade of a student of the map without a sheet (a grade table text); none by default.
    std::optional<std::string> absentGrade;
    // Without a map: which sheet number (1 to 4) gives a sheet's variant; 0 for variant 0.
    int variantNumber = 0;
    // The last record number scanned (lastRecordNumber.txt): numbers up to it with neither a
    // record nor keyed-in answers are reported as unread. 0 when unknown.
    int lastRecordNumber = 0;
    // Called now and then while the sheets are scored, with the count so far and the count of
    // all sheets, always from one thread, and once more at the end.
    std::function<void(int done, int total)> progress;
    // The threads that score a large exam (defaultThreads() when 0); the results are the same.
    unsigned threads = 0;
};

// One question of a sheet: what was read and what counts (its points are in the SheetScore).
struct QuestionResult {
    QuestionMarks read;      // as the record has it (nothing for a keyed-in sheet)
    Options answer = 0;      // the options scored: the correction's, or those read as marked
    bool corrected = false;  // a correction set it
};

// Why a row is as it is; the notes of the results table are made from these.
struct RowFlags {
    bool absent = false;            // a student of the map with no sheet
    bool unassigned = false;        // a sheet that belongs to no student of the map
    bool codeFailsCheck = false;    // unassigned: its numbers are no sheet's code
    bool codeNotInMap = false;      // unassigned: a valid code that no map has
    bool noKey = false;             // its variant has no key (or none could be told): not scored
    bool keyedIn = false;           // all answers come from the corrections
    bool unread = false;            // keyed in for a sheet without a record
    bool studentCorrected = false;  // assigned to its student by a correction
    std::vector<int> otherSheets;   // the student's other sheets (duplicates)
};

struct ResultRow {
    std::optional<Student> student;
    int sheet = 0;                    // the record number; 0 for an absent student
    std::string image;                // the sheet's image name as recorded
    SheetNumbers numbers{};           // as recorded
    std::optional<int> variant;       // the variant scored under, when known
    std::optional<SheetScore> score;  // when scored
    // The key's questions, when scored; question q's points are score->questions[q].
    std::vector<QuestionResult> questions;
    std::optional<std::string> grade;  // UTF-8 grade table text
    RowFlags flags;

    bool duplicate() const { return !flags.otherSheets.empty(); }
    // Listed for review: ambiguous marks, marks beyond the exam, no student, two sheets, no key.
    bool forReview() const;
};

struct GradeCount {
    std::string grade;
    int count = 0;
};

struct ExamSummary {
    bool mapped = false;  // sheets were linked to students through a sheet map
    int sheetsScored = 0;
    int studentsGraded = 0;  // by their scores (not the absent grade)
    int absent = 0;
    int unassigned = 0;
    int duplicates = 0;     // students with more than one sheet
    int forReview = 0;      // rows listed for review
    int skipped = 0;        // sheets left out by a correction
    int unread = 0;         // record numbers with neither a record nor keyed-in answers
    double meanPoints = 0;  // over the graded students (every scored sheet without a map)
    double meanPercent = 0;
    std::vector<GradeCount> grades;  // ndst and the thresholds' grades first, then others
};

struct ExamResults {
    std::vector<ResultRow> rows;
    std::vector<InputWarning> warnings;  // of the records, and the unread sheets
    ExamSummary summary;

    // A large exam's rows hold hundreds of thousands of blocks: rows given up (when the results
    // are destroyed or assigned to) are released on several threads, as they were made.
    ExamResults() = default;
    ExamResults(const ExamResults&) = default;
    ExamResults(ExamResults&&) noexcept = default;
    ExamResults& operator=(const ExamResults& other);
    ExamResults& operator=(ExamResults&& other) noexcept;
    ~ExamResults();

  private:
    void releaseRows() noexcept;
};

// Scores the exam. Throws InputError (naming the corrections file and line) for a correction
// that cannot be applied: a question beyond the key, a keyed-in sheet of the wrong length, an
// album number that no map has, a student assigned without a map, answers corrected on a
// sheet that has no record and no keyed-in answers. Throws UnusableSetting (a
// std::invalid_argument) for an absent grade that is not a grade table text or a variant number
// outside 0 to 4.
ExamResults scoreExam(const AnswerKey& key, const Records& records, const SheetMap& map,
                      const Corrections& corrections, const ExamOptions& options);

}  // namespace scoring
