// The files sheetscore writes: the results table as CSV and as a workbook, and the grades as a
// student list in the protocol format.
#pragma once

#include <string>

#include "recognisers/scoring/exam_results.h"

namespace sheetscore {

// wyniki.csv: UTF-8 with a byte-order mark, semicolons, decimal commas, CR LF, the header first.
// The rows of a large exam are written on `threads` threads (defaultThreads() when 0).
std::string resultsCsv(const scoring::AnswerKey& key, const scoring::ExamResults& results,
                       unsigned threads = 0);

// wyniki.xlsx at `path` (libxlsxwriter): numbers as numbers, the header row bold and frozen.
// Throws std::runtime_error when it cannot be written.
void writeResultsWorkbook(const std::string& path, const scoring::AnswerKey& key,
                          const scoring::ExamResults& results);

// oceny.txt: the graded students in the protocol format (Windows-1250, CR LF): "[Naglowek]",
// "DaneRekordu=numerAlbumu;nazwisko;imie;ocena", "[ListaStudentow]", then one line per student
// with a grade, in the rows' order. Characters the code page lacks become "?".
std::string gradeList(const scoring::ExamResults& results);

}  // namespace sheetscore
