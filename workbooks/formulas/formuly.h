#pragma once
// Formula texts of the grade sheets, in Excel's English grammar.

#include <string>

#include "protocols/protokol.h"

// Grade text of the grade cell litera+wiersz through the table `skala`,
// column 1 + numerSkali (a scale below 1 counts as 1).
std::string FormulaSkali(const std::string& litera, const std::string& wiersz, int numerSkali);

// Check term of a row: empty for an empty grade text or a blank person number,
// otherwise the check term of the grade text times the person number.
std::string FormulaKontrolna(const std::string& komorkaOceny, const std::string& komorkaOsoby);

// Running sum of sheet row wiersz in the protocol's check-term and sum columns.
std::string FormulaSumy(const TProtokol& protokol, int wiersz);

namespace formulas {

// The control total of cell A8: "S:" and the running sum of the last written row.
std::string FormulaSumyKontrolnej(const TProtokol& protokol, int ostatniWiersz);

}  // namespace formulas
