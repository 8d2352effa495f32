/*
 * Turns records, corrections and a sheet map into graded rows and a summary. The corrections are
 * checked before anything is scored; then records and keyed-in sheets are merged into one list by
 * number, scored in parallel chunks, arranged by student and summed up. The threads share the
 * scorer as const and each chunk fills its own range of rows, so the only thing they all change is
 * an atomic count of sheets done. Without a map a row is graded as soon as it is scored; with one,
 * grading waits until each student's sheets are known.
 */
#include "recognisers/scoring/exam_results.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>

#include "recognisers/scoring/parallel_chunks.h"
#include "recognisers/scoring/sheet_variant.h"

namespace scoring {
namespace {

// Sheets scored by one thread at least.
constexpr std::size_t sheetsPerChunk = 2048;
// Sheets scored between two reports of progress.
constexpr std::size_t progressStep = 256;

// A sheet that takes part in the exam: it has a record, keyed-in answers, or both.
struct Sheet {
    int number = 0;
    // Both pointers are borrowed, from the records and from the scorer's bySheet_, and are null
    // when the sheet has no record or no corrections.
    const SheetRecord* record = nullptr;
    const SheetCorrections* corrections = nullptr;
};

SheetMarks recordedMarks(const SheetRecord* record) {
    SheetMarks marks{};
    if (record == nullptr)
        return marks;
    // Without branches: the values are as good as random, and mispredicted branches cost more
    // than the rest of the scoring.
    for (int q = 0; q < largestQuestionCount; ++q) {
        // Two masks with one bit per option: a value of 1 sets the bit in marked, -1 sets it in
        // ambiguous, and other values set neither. Values 1, 0, -1 for the first three options and
        // 0 after them give marked 1 and ambiguous 4.
        unsigned marked = 0;
        unsigned ambiguous = 0;
        for (int o = 0; o < optionCount; ++o) {
            // The values lie flat, question after question, so those of question q start at q *
            // optionCount.
            const int value = record->answers[q * optionCount + o];
            marked |= static_cast<unsigned>(value == 1) << o;
            ambiguous |= static_cast<unsigned>(value == -1) << o;
        }
        marks[q] = {static_cast<Options>(marked), static_cast<Options>(ambiguous)};
    }
    return marks;
}

class ExamScorer {
  public:
    ExamScorer(const AnswerKey& key, const Records& records, const SheetMap& map,
               const Corrections& corrections, const ExamOptions& options)
        : key_(key),
          records_(records),
          map_(map),
          corrections_(corrections),
          bySheet_(correctionsBySheet(corrections)),
          options_(options) {
        // One scorer per variant is built here and then shared by all threads. A variant without a
        // key leaves its slot empty, so score() must ask the key before it uses a slot.
        for (int v = 0; v < variantCount; ++v) {
            if (const VariantKey* variant = key.variant(v))
                scorers_[v].emplace(key, *variant);
        }
    }

    ExamResults run();

  private:
    [[noreturn]] void fail(int line, const Wording& problem) const {
        throw InputError(corrections_.file, line, problem);
    }
    void checkCorrection(const Correction& correction) const;
    std::vector<Sheet> sheetsTakingPart(ExamResults& results) const;
    void reportUnread(const std::vector<Sheet>& taking, ExamResults& results) const;
    ResultRow sheetRow(const Sheet& sheet) const;
    void assign(ResultRow& row, const Sheet& sheet) const;
    void assignByCode(ResultRow& row) const;
    void score(ResultRow& row, const Sheet& sheet) const;
    std::vector<ResultRow> scoredSheets(const std::vector<Sheet>& sheets) const;
    std::vector<ResultRow> arranged(std::vector<ResultRow> sheetRows) const;
    void grade(ResultRow& row) const;

    // The references must outlive the scorer; scoreExam sees to that by running a temporary one
    // within a single call.
    const AnswerKey& key_;
    const Records& records_;
    const SheetMap& map_;
    const Corrections& corrections_;
    const std::map<int, SheetCorrections> bySheet_;
    const ExamOptions& options_;
    std::array<std::optional<SheetScorer>, variantCount> scorers_;  // of the variants with a key
};

// Applied to each line, even one that a later line overrides. assign() relies on it: it uses the
// result of findStudent without a null test.
void ExamScorer::checkCorrection(const Correction& c) const {
    const std::string questions = std::to_string(key_.questionCount);
    const std::string ofKey = " (pytania = " + questions + " w " + key_.file + ")";
    const std::string inKey = " (pytania = " + questions + " in " + key_.file + ")";
    const std::string question = std::to_string(c.question);
    if (c.kind == Correction::Kind::answer && c.question > key_.questionCount)
        fail(c.line, {"pytanie " + question + " poza egzaminem" + ofKey,
                      "question " + question + " beyond the exam" + inKey});
    const std::string groups = std::to_string(c.answers.size());
    if (c.kind == Correction::Kind::answers &&
        static_cast<int>(c.answers.size()) != key_.questionCount)
        fail(c.line, {groups + " grup odpowiedzi zamiast " + questions + ofKey,
                      groups + " answer groups instead of " + questions + inKey});
    // Tested before the album number, since with an empty map the lookup would fail too and the
    // message would blame the number.
    if (c.kind == Correction::Kind::student && map_.empty())
        fail(c.line, {"przypisanie karty do studenta wymaga mapy kart (--map)",
                      "giving a sheet to a student needs a sheet map (--map)"});
    if (c.kind == Correction::Kind::student && map_.findStudent(c.album) == nullptr)
        fail(c.line, {"numeru albumu " + c.album + " nie ma w mapie kart",
                      "the album number " + c.album + " is not in the sheet map"});
    const auto& sheet = bySheet_.at(c.sheet);
    const bool needsAnswers =
        c.kind == Correction::Kind::answer || c.kind == Correction::Kind::student;
    // A single answer or a student leaves the other answers open, so they have to come from a
    // record or a whole-sheet line. That line may stand further down the file, because bySheet_
    // already combines all lines. A skipped sheet needs no answers.
    if (needsAnswers && !sheet.keyedIn && !sheet.skipped &&
        findRecord(records_, c.sheet) == nullptr)
        fail(c.line, {"karta " + std::to_string(c.sheet) + " nie ma odczytu w " + records_.file +
                          ": podaj wszystkie jej odpowiedzi („karta " + std::to_string(c.sheet) +
                          " odpowiedzi = ...”)",
                      "sheet " + std::to_string(c.sheet) + " has no reading in " + records_.file +
                          ": give all of its answers (“karta " + std::to_string(c.sheet) +
                          " odpowiedzi = ...”)"});
}

// The records and the keyed-in sheets, by record number (both come sorted), without the
// skipped ones.
std::vector<Sheet> ExamScorer::sheetsTakingPart(ExamResults& results) const {
    std::vector<Sheet> taking;
    taking.reserve(records_.sheets.size() + bySheet_.size());
    auto corrected = bySheet_.begin();
    for (const SheetRecord& record : records_.sheets) {
        // Merges two sorted sequences. Records 3 and 5 with keyed-in sheets 2, 4 and 5 give 2, 3,
        // 4, 5, where only 5 has both pointers set. A corrected number without a record is passed
        // over unless keyed in; checkCorrection lets that happen only for skipped sheets.
        for (; corrected != bySheet_.end() && corrected->first < record.number; ++corrected) {
            if (corrected->second.keyedIn)
                taking.push_back({corrected->first, nullptr, &corrected->second});
        }
        const bool same = corrected != bySheet_.end() && corrected->first == record.number;
        taking.push_back({record.number, &record, same ? &corrected->second : nullptr});
        if (same)
            ++corrected;
    }
    for (; corrected != bySheet_.end(); ++corrected) {
        if (corrected->second.keyedIn)
            taking.push_back({corrected->first, nullptr, &corrected->second});
    }
    const auto skipped = [](const Sheet& sheet) {
        return sheet.corrections != nullptr && sheet.corrections->skipped;
    };
    const std::size_t before = taking.size();
    // remove_if keeps the order of what remains, which reportUnread needs.
    taking.erase(std::remove_if(taking.begin(), taking.end(), skipped), taking.end());
    // Counts the sheets really taken out: a skip for a number with neither a record nor keyed-in
    // answers was never in the list.
    results.summary.skipped = static_cast<int>(before - taking.size());
    reportUnread(taking, results);
    return taking;
}

// The record numbers up to the last one scanned that have neither a record nor keyed-in answers.
void ExamScorer::reportUnread(const std::vector<Sheet>& taking, ExamResults& results) const {
    // The list and n both rise, so one pass is enough. With a last number of 4 and sheets 1 and 3
    // taking part, 2 and 4 are reported; with 0 the loop does not run.
    auto next = taking.begin();
    for (int n = 1; n <= options_.lastRecordNumber; ++n) {
        while (next != taking.end() && next->number < n)
            ++next;
        // Skipped sheets are already gone from the list and would look unread without this lookup.
        const auto corrected = bySheet_.find(n);
        const bool skipped = corrected != bySheet_.end() && corrected->second.skipped;
        if ((next == taking.end() || next->number != n) && !skipped) {
            ++results.summary.unread;
            results.warnings.push_back(
                {records_.file,
                 0,
                 {"karta " + std::to_string(n) +
                      " nie ma odczytu (odrzucona przy rozpoznawaniu?): do przeglądu",
                  "sheet " + std::to_string(n) +
                      " has no reading (refused by the recogniser?): to be reviewed"}});
        }
    }
}

// Leaves the student empty on failure and sets two flags: unassigned, and the one that says
// whether the code was invalid or merely absent from the map.
void ExamScorer::assignByCode(ResultRow& row) const {
    const auto code = decodeSheetCode(row.numbers);
    if (!code)
        row.flags.unassigned = row.flags.codeFailsCheck = true;
    else if (const MappedSheet* page = map_.find(*code))
        row.student = page->sheet.student;
    else
        row.flags.unassigned = row.flags.codeNotInMap = true;
}

// A student given by a correction overrides the sheet's own numbers: the variant too comes from
// that student's page in the map, and the code is not decoded.
void ExamScorer::assign(ResultRow& row, const Sheet& sheet) const {
    if (sheet.corrections != nullptr && sheet.corrections->album) {
        const MappedSheet* page = map_.findStudent(*sheet.corrections->album);
        row.student = page->sheet.student;
        row.variant = page->sheet.code.variant;
        row.flags.studentCorrected = true;
        return;
    }
    // Without a record row.numbers still has its initial value, which must not pass for numbers
    // read from a sheet, hence the null pointer.
    row.variant = sheetVariant(key_, sheet.record != nullptr ? &row.numbers : nullptr,
                               {!map_.empty(), options_.variantNumber});
    // A keyed-in sheet without a record has no code to decode, so it is unassigned with neither of
    // the two code flags set.
    if (!map_.empty() && sheet.record == nullptr)
        row.flags.unassigned = true;
    else if (!map_.empty())
        assignByCode(row);
}

// A row whose variant is unknown or has no key keeps an empty score, which grade() and summarise()
// test for.
void ExamScorer::score(ResultRow& row, const Sheet& sheet) const {
    if (!row.variant || key_.variant(*row.variant) == nullptr) {
        row.flags.noKey = true;
        return;
    }
    const SheetMarks read = recordedMarks(sheet.record);
    // What was read is kept for the report, while marks holds what counts. A correction replaces
    // both masks of its question and so also settles ambiguity: a reading of marked 1, ambiguous 4
    // corrected to B is scored as marked 2, ambiguous 0.
    SheetMarks marks = read;
    std::array<bool, largestQuestionCount> corrected{};
    if (sheet.corrections != nullptr) {
        for (int q = 0; q < largestQuestionCount; ++q) {
            if (const auto& answer = sheet.corrections->answers[q]) {
                marks[q] = {*answer, 0};
                corrected[q] = true;
            }
        }
    }
    row.score = scorers_[*row.variant]->score(marks);
    row.questions.reserve(key_.questionCount);
    for (int q = 0; q < key_.questionCount; ++q)
        row.questions.push_back({read[q], marks[q].marked, corrected[q]});
}

ResultRow ExamScorer::sheetRow(const Sheet& sheet) const {
    ResultRow row;
    row.sheet = sheet.number;
    if (sheet.record != nullptr) {
        row.image = sheet.record->image;
        row.numbers = sheet.record->numbers;
    }
    if (sheet.corrections != nullptr && sheet.corrections->keyedIn) {
        row.flags.keyedIn = true;
        row.flags.unread = sheet.record == nullptr;
    }
    // The order is fixed: assign() needs the numbers copied above, and score() needs the variant
    // that assign() sets.
    assign(row, sheet);
    score(row, sheet);
    return row;
}

void ExamScorer::grade(ResultRow& row) const {
    // With a map, a sheet of no student gets no grade, nor does any sheet of a student who has
    // several; their scores stay in the rows. An absent row has no score and so falls through to
    // the absent grade, if one is set.
    const bool counts = map_.empty() || (row.student && !row.duplicate());
    if (row.score && counts)
        row.grade = gradeFor(key_, row.score->total, row.score->maximum);
    else if (row.flags.absent && options_.absentGrade)
        row.grade = options_.absentGrade;
}

std::vector<ResultRow> ExamScorer::arranged(std::vector<ResultRow> sheetRows) const {
    if (map_.empty())
        return sheetRows;  // no students: the sheets in record order, graded as they were scored
    // Holds indices, not rows, because a row can be moved out only after all sheets of its student
    // are known.
    std::map<std::string, std::vector<std::size_t>> byAlbum;
    std::vector<ResultRow> rows;
    for (std::size_t i = 0; i < sheetRows.size(); ++i) {
        if (sheetRows[i].student)
            byAlbum[sheetRows[i].student->album].push_back(i);
    }
    // Students come in the map's order, each with their sheets or with one absent row; the sheets
    // of nobody follow in record order.
    for (const MappedSheet* page : map_.students()) {
        const std::vector<std::size_t>& own = byAlbum[page->sheet.student.album];
        if (own.empty()) {
            ResultRow absent;
            absent.student = page->sheet.student;
            absent.flags.absent = true;
            rows.push_back(std::move(absent));
        }
        for (std::size_t i : own) {
            // A student with sheets 4, 9 and 12 gets 9 and 12 noted on the row of sheet 4. For
            // sheet 9 the row of sheet 4 has already been moved from, but its number is a plain
            // int, which a move leaves intact.
            for (std::size_t other : own) {
                if (other != i)
                    sheetRows[i].flags.otherSheets.push_back(sheetRows[other].sheet);
            }
            rows.push_back(std::move(sheetRows[i]));
        }
    }
    for (ResultRow& row : sheetRows) {
        // Rows moved out above are not taken twice: an optional that was moved from still holds a
        // value, so this is true only for rows that never had a student.
        if (!row.student)
            rows.push_back(std::move(row));
    }
    // Comes last because grade() withholds the grade when otherSheets is filled.
    for (ResultRow& row : rows)
        grade(row);
    return rows;
}

ExamSummary summarise(const AnswerKey& key, const std::vector<ResultRow>& rows, bool mapped) {
    ExamSummary summary;
    summary.mapped = mapped;
    std::map<std::string, int> grades;
    double points = 0;
    double percent = 0;
    for (const ResultRow& row : rows) {
        summary.sheetsScored += row.score.has_value();
        summary.absent += row.flags.absent;
        summary.unassigned += row.flags.unassigned;
        summary.forReview += row.forReview();
        if (row.grade)
            ++grades[*row.grade];
        // Requiring a score keeps absent grades out of the means, though they are counted among
        // the grades.
        if (row.score && row.grade && (row.student || !mapped)) {
            ++summary.studentsGraded;
            points += row.score->total.value();
            // Averages the percentages of the rows, not the sums of points: 5 of 10 and 9 of 12
            // give (50 + 75) / 2 = 62.5.
            percent += 100.0 * row.score->total.value() / row.score->maximum.value();
        }
    }
    std::map<std::string, bool> counted;
    for (const ResultRow& row : rows) {
        // Three sheets of one student make three duplicate rows but count once. The student is
        // there to be read, since arranged() fills otherSheets only on rows that have one.
        if (row.duplicate() && !counted[row.student->album]) {
            counted[row.student->album] = true;
            ++summary.duplicates;
        }
    }
    // With nobody graded the means stay 0 instead of being divided by zero.
    if (summary.studentsGraded > 0) {
        summary.meanPoints = points / summary.studentsGraded;
        summary.meanPercent = percent / summary.studentsGraded;
    }
    // The grade below the thresholds comes first, then the thresholds' grades in the key's order,
    // then grades the key does not name, such as an absent grade, in text order.
    std::vector<std::string> order{key.gradeBelow};
    for (const GradeThreshold& threshold : key.thresholds)
        order.push_back(threshold.grade);
    for (const auto& [grade, count] : grades) {
        if (std::find(order.begin(), order.end(), grade) == order.end())
            order.push_back(grade);
    }
    for (const std::string& grade : order) {
        if (grades.count(grade) > 0)
            summary.grades.push_back({grade, grades[grade]});
    }
    return summary;
}

std::vector<ResultRow> ExamScorer::scoredSheets(const std::vector<Sheet>& sheets) const {
    // Sized in advance so that a row lands at its sheet's index, whichever thread finishes first.
    std::vector<ResultRow> rows(sheets.size());
    std::atomic<int> done = 0;
    const int total = static_cast<int>(sheets.size());
    const unsigned threads = options_.threads == 0 ? defaultThreads() : options_.threads;
    const std::thread::id calling = std::this_thread::get_id();
    forEachChunk(
        sheets.size(), threads, sheetsPerChunk, [&](std::size_t begin, std::size_t end, unsigned) {
            // Only the thread that called may report, so the callback needs no locking; the count
            // it passes on includes the other threads' sheets.
            const bool reports = options_.progress && std::this_thread::get_id() == calling;
            for (std::size_t i = begin; i < end; ++i) {
                rows[i] = sheetRow(sheets[i]);
                // Without a map a sheet's grade is its own; with one it waits for the students.
                if (map_.empty())
                    grade(rows[i]);
                // Counted in steps: a count that every thread changes for every sheet costs
                // more than the scoring.
                if ((i - begin) % progressStep == progressStep - 1 || i + 1 == end) {
                    // Adds the sheets done since the last step. A chunk of 600 adds 256, 256 and,
                    // at its last sheet, 599 % 256 + 1 = 88, which makes 600.
                    const int scored = done += static_cast<int>((i - begin) % progressStep + 1);
                    if (reports)
                        options_.progress(scored, total);
                }
            }
        });
    // The last sheets may have been finished by another thread, which does not report, so the full
    // count is given here.
    if (options_.progress)
        options_.progress(total, total);
    return rows;
}

ExamResults ExamScorer::run() {
    for (const Correction& correction : corrections_.lines)
        checkCorrection(correction);
    ExamResults results;
    results.warnings = records_.warnings;
    const std::vector<Sheet> sheets = sheetsTakingPart(results);
    results.rows = arranged(scoredSheets(sheets));
    // summarise() starts a new summary from the rows, and skipped and unread sheets have none, so
    // these two counts are carried over it.
    const int skipped = results.summary.skipped;
    const int unread = results.summary.unread;
    results.summary = summarise(key_, results.rows, !map_.empty());
    results.summary.skipped = skipped;
    results.summary.unread = unread;
    return results;
}

}  // namespace

bool ResultRow::forReview() const {
    const bool marks = score && (score->ambiguous > 0 || score->marksBeyond);
    return marks || flags.unassigned || duplicate() || (flags.noKey && !flags.absent);
}

void ExamResults::releaseRows() noexcept {
    // Replacing a row with an empty one frees its blocks. The function is noexcept, so a failure
    // to share the work must end here; clear() then releases whatever remains.
    try {
        forEachChunk(rows.size(), defaultThreads(), sheetsPerChunk,
                     [&](std::size_t begin, std::size_t end, unsigned) {
                         for (std::size_t i = begin; i < end; ++i)
                             rows[i] = ResultRow();
                     });
    } catch (...) {
        // Nothing to be had to share the work: what is left is released one by one.
    }
    rows.clear();
}

ExamResults& ExamResults::operator=(const ExamResults& other) {
    if (this != &other) {
        // The copy is made first, so if it throws, the old results are still whole.
        ExamResults copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ExamResults& ExamResults::operator=(ExamResults&& other) noexcept {
    if (this != &other) {
        // Must precede the move of the rows, which would otherwise destroy the old ones one by one
        // on this thread.
        releaseRows();
        rows = std::move(other.rows);
        warnings = std::move(other.warnings);
        summary = std::move(other.summary);
    }
    return *this;
}

ExamResults::~ExamResults() {
    releaseRows();
}

ExamResults scoreExam(const AnswerKey& key, const Records& records, const SheetMap& map,
                      const Corrections& corrections, const ExamOptions& options) {
    // A copy, because the absent grade is replaced by its table text. The scorer refers to this
    // copy, which lives until run() has returned.
    ExamOptions checked = options;
    if (options.absentGrade) {
        checked.absentGrade = gradeTableText(*options.absentGrade);
        if (!checked.absentGrade)
            throw UnusableSetting(notAGradeOfTheTable(*options.absentGrade));
    }
    if (options.variantNumber < 0 || options.variantNumber > 4)
        throw UnusableSetting({"numer liczby wariantu musi być od 1 do 4",
                               "the sheet number that gives the variant must be 1 to 4"});
    return ExamScorer(key, records, map, corrections, checked).run();
}

}  // namespace scoring
