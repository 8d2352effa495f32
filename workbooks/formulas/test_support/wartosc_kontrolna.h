#pragma once
// The value the check term takes for a grade text whose characters are all single-byte (as CODE
// sees them): for comparing a computed workbook with the term.

#include <string>
#include <string_view>

#include "workbooks/formulas/wyraz_kontrolny.h"

namespace formulas {

inline long WartoscKontrolna(std::string_view tekstOceny) {
    const std::string tekst = std::string(tekstOceny) + std::string(WypelniaczKontrolny);
    long wartosc = 0;
    for (const TSkladnikKontrolny& skladnik : SkladnikiKontrolne)
        wartosc +=
            static_cast<unsigned char>(tekst[static_cast<std::size_t>(skladnik.pozycja - 1)]) *
            skladnik.waga;
    return wartosc;
}

}  // namespace formulas
