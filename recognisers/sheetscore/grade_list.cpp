/*
 * Builds the grade list as UTF-8 text, two section headings and one line a student, and converts
 * it to code page 1250 at the end.
 */
#include "recognisers/scoring/code_page.h"
#include "recognisers/scoring/delimited_fields.h"
#include "recognisers/sheetscore/results_files.h"

namespace sheetscore {

std::string gradeList(const scoring::ExamResults& results) {
    std::string utf8 =
        "[Naglowek]\r\nDaneRekordu=numerAlbumu;nazwisko;imie;ocena\r\n[ListaStudentow]\r\n";
    for (const scoring::ResultRow& row : results.rows) {
        // Sheets without a student or without a grade get no line.
        if (!row.student || !row.grade)
            continue;
        for (const std::string* field :
             {&row.student->album, &row.student->surname, &row.student->firstName}) {
            scoring::appendField(utf8, *field);
            utf8 += ';';
        }
        scoring::appendField(utf8, *row.grade);
        utf8 += "\r\n";
    }
    bool replaced = false;
    return scoring::toCp1250(utf8, replaced);
}

}  // namespace sheetscore
