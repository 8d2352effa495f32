/*
 * Builds the check term as formula text, with one weighted CODE(MID(...)) product for each table
 * entry.
 */
#include "workbooks/formulas/wyraz_kontrolny.h"

namespace formulas {

std::string WyrazKontrolny(std::string_view komorkaOceny) {
    const std::string tekst =
        std::string(komorkaOceny) + "&\"" + std::string(WypelniaczKontrolny) + "\"";
    std::string wyraz;
    for (const TSkladnikKontrolny& skladnik : SkladnikiKontrolne) {
        if (!wyraz.empty())
            wyraz += "+";
        // For J12 the first product reads CODE(MID(J12&"XYZ",1,1))*7.
        wyraz += "CODE(MID(" + tekst + "," + std::to_string(skladnik.pozycja) + ",1))*" +
                 std::to_string(skladnik.waga);
    }
    return wyraz;
}

}  // namespace formulas
