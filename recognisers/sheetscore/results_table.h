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
#include "recognisers/scoring/points.h"
#include "recognisers/scoring/result_notes.h"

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

// The cells of one result row (the key's question count of them after the fixed columns), to a
// CellWriter or to any writer with its three calls (the CSV's, called without a virtual call).
template <typename Writer>
void writeRowCells(const scoring::ResultRow& row, int questions, Writer& writer);

namespace row_cells {

template <typename Writer>
void textOrEmpty(Writer& writer, std::string_view text) {
    if (text.empty())
        writer.empty();
    else
        writer.text(text);
}

template <typename Writer>
void score(const scoring::ResultRow& row, Writer& writer) {
    const scoring::SheetScore& score = *row.score;
    writer.number(scoring::roundedTenThousandths(score.total));
    writer.number(scoring::roundedTenThousandths(score.maximum));
    // Cut to two places, never rounded up to a threshold not reached.
    writer.number(scoring::percentHundredths(score.total, score.maximum) * 100);
    textOrEmpty(writer, row.grade ? *row.grade : std::string_view());
    for (int count : {score.right, score.wrong, score.blank, score.doubleMarks})
        writer.number(count * 10000LL);
}

}  // namespace row_cells

template <typename Writer>
void writeRowCells(const scoring::ResultRow& row, int questions, Writer& writer) {
    using row_cells::textOrEmpty;
    const scoring::Student none;
    const scoring::Student& student = row.student ? *row.student : none;
    textOrEmpty(writer, student.album);
    textOrEmpty(writer, student.surname);
    textOrEmpty(writer, student.firstName);
    if (row.sheet > 0)
        writer.number(row.sheet * 10000LL);
    else
        writer.empty();
    const char letter = row.variant ? scoring::variantLetter(*row.variant) : '\0';
    textOrEmpty(writer, row.variant ? std::string_view(&letter, 1) : std::string_view());
    if (row.score) {
        row_cells::score(row, writer);
    } else {
        for (int i = 0; i < 3; ++i)
            writer.empty();
        textOrEmpty(writer, row.grade ? *row.grade : std::string_view());
        for (int i = 0; i < 4; ++i)
            writer.empty();
    }
    textOrEmpty(writer, scoring::notesText(row));
    for (int q = 0; q < questions; ++q) {
        if (row.score && !row.score->questions[q].leftOut)
            writer.number(scoring::roundedTenThousandths(row.score->questions[q].points));
        else
            writer.empty();
    }
}

}  // namespace sheetscore
