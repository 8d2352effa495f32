// The item analysis as data for programs: UTF-8, semicolons, a decimal point, "\n" line ends, a
// header line. A figure that cannot be computed is an empty field.
#pragma once

#include <string>

#include "recognisers/scoring/item_analysis.h"

namespace examreport {

// pytania.csv: one row per question of the exam,
// pytanie;trudnosc;dyskryminacja;korelacja;alfa_bez;A;B;C;D;E;puste;podwojne, then the key
// (`klucz`: the right options, per variant "A:C B:D" when the variants differ), whether it is
// cancelled, and the option counts of the upper and lower groups.
std::string questionsCsv(const scoring::ItemAnalysis& analysis);

// egzamin.csv: studenci;srednia;mediana;odchylenie;kr20;sem and one row.
std::string examCsv(const scoring::ItemAnalysis& analysis);

// The right options of the question as the key has them: "BD" when every variant agrees,
// otherwise each variant's letter and options, "A:B B:D".
std::string keyText(const scoring::QuestionAnalysis& question);

}  // namespace examreport
