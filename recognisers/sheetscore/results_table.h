// The table of an exam's results that wyniki.csv and wyniki.xlsx hold: one row per student and
// per sheet without a student; the columns numerAlbumu;nazwisko;imie;karta;wariant;punkty;
// maksimum;procent;ocena;dobre;zle;puste;podwojne;uwagi, then one per question (p1, p2 ...)
// with the points it gave.
#pragma once

#include <string>
#include <vector>

#include "recognisers/scoring/exam_results.h"

namespace sheetscore {

// An empty cell, a text, or a number with four decimal places.
struct Cell {
    enum class Kind { empty, text, number };
    Kind kind = Kind::empty;
    std::string text;
    long long tenThousandths = 0;

    static Cell number(long long tenThousandths) { return {Kind::number, {}, tenThousandths}; }
    static Cell whole(long long value) { return number(value * 10000); }
    static Cell textCell(std::string text) { return {Kind::text, std::move(text), 0}; }
    double value() const { return static_cast<double>(tenThousandths) / 10000.0; }
};

struct ResultsTable {
    std::vector<std::string> header;
    std::vector<std::vector<Cell>> rows;
};

ResultsTable resultsTable(const scoring::AnswerKey& key, const scoring::ExamResults& results);

}  // namespace sheetscore
