/*
 * Builds the grade sheets' cell formulas by joining cell names into fixed texts; nothing is
 * evaluated here. The check term of a row feeds the running sum, and the last running sum feeds
 * the control total.
 */
#include "workbooks/formulas/formuly.h"

#include <algorithm>

#include "workbooks/formulas/wyraz_kontrolny.h"

std::string FormulaSkali(const std::string& litera, const std::string& wiersz, int numerSkali) {
    const std::string n = std::to_string(std::max(numerSkali, 1));
    const std::string g = litera + wiersz;
    // The ISERROR branch catches a grade missing from the table, and the =0 branch an empty table
    // cell, which VLOOKUP returns as 0.
    return "=IF(TRIM(" + g + ")=\"\",\"\", IF(ISERROR(VLOOKUP(" + g + ",skala,1+" + n +
           " ,FALSE)=0),\"nie ma\", IF(VLOOKUP(" + g + ",skala,1+" + n +
           ",FALSE)=0, \"nie ma\", VLOOKUP(" + g + ",skala,1+" + n + ",FALSE))))";
}

std::string FormulaKontrolna(const std::string& komorkaOceny, const std::string& komorkaOsoby) {
    return "=IF(" + komorkaOceny + "=\"\",\"\",IF(ISBLANK(" + komorkaOsoby + "),\"\", (" +
           formulas::WyrazKontrolny(komorkaOceny) + ") * " + komorkaOsoby + "))";
}

std::string FormulaSumy(const TProtokol& protokol, int wiersz) {
    const std::string c = protokol.KolumnaKontrolna + std::to_string(wiersz);
    // Row 10 builds on the sum in row 9, and an error or an empty check term carries that sum on
    // unchanged.
    const std::string s = protokol.KolumnaSumy + std::to_string(wiersz - 1);
    return "=IF(ISERROR(" + c + "), " + s + ", IF(" + c + "=\"\", " + s + ", " + s + "+" + c + "))";
}

namespace formulas {

std::string FormulaSumyKontrolnej(const TProtokol& protokol, int ostatniWiersz) {
    return "=\"S:\" & " + protokol.KolumnaSumy + std::to_string(ostatniWiersz);
}

}  // namespace formulas
