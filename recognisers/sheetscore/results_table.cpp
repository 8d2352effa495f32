#include "recognisers/sheetscore/results_table.h"

#include "recognisers/scoring/result_notes.h"

namespace sheetscore {
namespace {

using scoring::Points;

constexpr const char* fixedColumns[] = {"numerAlbumu", "nazwisko", "imie",     "karta", "wariant",
                                        "punkty",      "maksimum", "procent",  "ocena", "dobre",
                                        "zle",         "puste",    "podwojne", "uwagi"};

Cell pointsCell(Points points) {
    return Cell::number(scoring::roundedTenThousandths(points));
}

// The percentage cut to two decimal places, as percentText shows it.
Cell percentCell(Points total, Points maximum) {
    return Cell::number(scoring::percentHundredths(total, maximum) * 100);
}

void addScore(std::vector<Cell>& cells, const scoring::ResultRow& row) {
    const scoring::SheetScore& score = *row.score;
    cells.push_back(pointsCell(score.total));
    cells.push_back(pointsCell(score.maximum));
    cells.push_back(percentCell(score.total, score.maximum));
    cells.push_back(row.grade ? Cell::textCell(*row.grade) : Cell{});
    for (int count : {score.right, score.wrong, score.blank, score.doubleMarks})
        cells.push_back(Cell::whole(count));
}

std::vector<Cell> rowCells(const scoring::ResultRow& row, int questions) {
    std::vector<Cell> cells;
    const scoring::Student none;
    const scoring::Student& student = row.student ? *row.student : none;
    for (const std::string* text : {&student.album, &student.surname, &student.firstName})
        cells.push_back(text->empty() ? Cell{} : Cell::textCell(*text));
    cells.push_back(row.sheet > 0 ? Cell::whole(row.sheet) : Cell{});
    cells.push_back(row.variant
                        ? Cell::textCell(std::string(1, scoring::variantLetter(*row.variant)))
                        : Cell{});
    if (row.score) {
        addScore(cells, row);
    } else {
        cells.resize(cells.size() + 3);
        cells.push_back(row.grade ? Cell::textCell(*row.grade) : Cell{});
        cells.resize(cells.size() + 4);
    }
    const std::string notes = scoring::notesText(row);
    cells.push_back(notes.empty() ? Cell{} : Cell::textCell(notes));
    for (int q = 0; q < questions; ++q) {
        const bool counts = row.score && !row.questions[q].score.leftOut;
        cells.push_back(counts ? pointsCell(row.questions[q].score.points) : Cell{});
    }
    return cells;
}

}  // namespace

ResultsTable resultsTable(const scoring::AnswerKey& key, const scoring::ExamResults& results) {
    ResultsTable table;
    table.header.assign(std::begin(fixedColumns), std::end(fixedColumns));
    for (int q = 1; q <= key.questionCount; ++q)
        table.header.push_back(std::string(1, 'p').append(std::to_string(q)));
    table.rows.reserve(results.rows.size());
    for (const scoring::ResultRow& row : results.rows)
        table.rows.push_back(rowCells(row, key.questionCount));
    return table;
}

}  // namespace sheetscore
