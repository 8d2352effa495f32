// The files sheetscore writes: the results table as CSV and as a workbook, and the grades as a
// student list in the protocol format.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/file_replacement.h"
#include "recognisers/scoring/exam_results.h"

namespace sheetscore {

// wyniki.csv: UTF-8 with a byte-order mark, semicolons, decimal commas, CR LF, the header first.
// Handed to `write` in parts, in order, each as soon as it is made while the rows of later parts
// are still being made on up to `threads` threads (defaultThreads() when 0), so that a large
// exam's table is written as it is made and never held whole. `madeOne` is called on the thread
// that made a part, once it is made.
void writeResultsCsv(const scoring::AnswerKey& key, const scoring::ExamResults& results,
                     const std::function<void(std::string_view part)>& write,
                     const std::function<void()>& madeOne, unsigned threads);

// writeResultsCsv into the file, each part set on its way to the disk while the next is made.
void writeResultsCsv(platform::FileReplacement& file, const scoring::AnswerKey& key,
                     const scoring::ExamResults& results);

// A large exam's rows let go on a thread of their own (as ~ExamResults lets them go) while the
// caller goes on, committing the files written from them; the thread is joined when this goes.
class RowRelease {
  public:
    explicit RowRelease(std::vector<scoring::ResultRow>&& rows);
    ~RowRelease();
    RowRelease(const RowRelease&) = delete;
    RowRelease& operator=(const RowRelease&) = delete;

  private:
    std::thread thread_;
};

// wyniki.xlsx at `path` (libxlsxwriter): numbers as numbers, the header row bold and frozen.
// Throws std::runtime_error when it cannot be written.
void writeResultsWorkbook(const std::string& path, const scoring::AnswerKey& key,
                          const scoring::ExamResults& results);

// oceny.txt: the graded students in the protocol format (Windows-1250, CR LF): "[Naglowek]",
// "DaneRekordu=numerAlbumu;nazwisko;imie;ocena", "[ListaStudentow]", then one line per student
// with a grade, in the rows' order. Characters the code page lacks become "?".
std::string gradeList(const scoring::ExamResults& results);

}  // namespace sheetscore
