#include "recognisers/sheetscore/results_table.h"

#include "recognisers/scoring/result_notes.h"

namespace sheetscore {
namespace {

using scoring::Points;

constexpr const char* fixedColumns[] = {"numerAlbumu", "nazwisko", "imie",     "karta", "wariant",
                                        "punkty",      "maksimum", "procent",  "ocena", "dobre",
                                        "zle",         "puste",    "podwojne", "uwagi"};

void textOrEmpty(CellWriter& writer, std::string_view text) {
    if (text.empty())
        writer.empty();
    else
        writer.text(text);
}

void writeScore(const scoring::ResultRow& row, CellWriter& writer) {
    const scoring::SheetScore& score = *row.score;
    writer.number(scoring::roundedTenThousandths(score.total));
    writer.number(scoring::roundedTenThousandths(score.maximum));
    // Cut to two places, as percentText shows it.
    writer.number(scoring::percentHundredths(score.total, score.maximum) * 100);
    textOrEmpty(writer, row.grade ? *row.grade : std::string_view());
    for (int count : {score.right, score.wrong, score.blank, score.doubleMarks})
        writer.number(count * 10000LL);
}

}  // namespace

std::vector<std::string> resultsHeader(const scoring::AnswerKey& key) {
    std::vector<std::string> header(std::begin(fixedColumns), std::end(fixedColumns));
    for (int q = 1; q <= key.questionCount; ++q)
        header.push_back(std::string(1, 'p').append(std::to_string(q)));
    return header;
}

void writeRowCells(const scoring::ResultRow& row, int questions, CellWriter& writer) {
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
        writeScore(row, writer);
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
