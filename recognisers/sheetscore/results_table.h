// The table of an exam's results that wyniki.csv and wyniki.xlsx hold: one row per student and
// per sheet without a student; the columns numerAlbumu;nazwisko;imie;karta;wariant;punkty;
// maksimum;procent;ocena;dobre;zle;puste;podwojne;uwagi, then one per question (p1, p2 ...)
// with the points it gave. Rows are handed cell by cell to a writer, so a large exam's table is
// never held whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recognisers/scoring/exam_results.h"

namespace sheetscore {

std::vector<std::string> resultsHeader(const scoring::AnswerKey& key);

// Receives the cells of a row from left to right.
class CellWriter {
  public:
    virtual ~CellWriter() = default;
    virtual void empty() = 0;
    virtual void text(std::string_view text) = 0;
    // A number with four decimal places, in ten-thousandths.
    virtual void number(long long tenThousandths) = 0;
};

// The cells of one result row (the key's question count of them after the fixed columns).
void writeRowCells(const scoring::ResultRow& row, int questions, CellWriter& writer);

}  // namespace sheetscore
