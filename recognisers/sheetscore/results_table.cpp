/*
 * Builds the header of the results table: the fixed names, then one per question, so 14 + 2 = 16
 * for a key of two. The order must match that of the cells in writeRowCells, which passes values
 * without names.
 */
#include "recognisers/sheetscore/results_table.h"

namespace sheetscore {
namespace {

constexpr const char* fixedColumns[] = {"numerAlbumu", "nazwisko", "imie",     "karta", "wariant",
                                        "punkty",      "maksimum", "procent",  "ocena", "dobre",
                                        "zle",         "puste",    "podwojne", "uwagi"};

}  // namespace

std::vector<std::string> resultsHeader(const scoring::AnswerKey& key) {
    std::vector<std::string> header(std::begin(fixedColumns), std::end(fixedColumns));
    for (int q = 1; q <= key.questionCount; ++q)
        header.push_back(std::string(1, 'p').append(std::to_string(q)));
    return header;
}

}  // namespace sheetscore
