#pragma once
// The check term of a grade text: a fixed weighted sum of the character codes
// at the first positions of the text with a filler appended. The same in every
// workbook; changing it changes every control total.

#include <array>
#include <string>
#include <string_view>

namespace formulas {

struct TSkladnikKontrolny {
    int pozycja;  // one-based character position (MID)
    int waga;
};

inline constexpr std::array<TSkladnikKontrolny, 3> SkladnikiKontrolne{{{1, 7}, {2, 3}, {3, 1}}};
inline constexpr std::string_view WypelniaczKontrolny = "XYZ";

// A one-character grade text must still reach every position through the filler.
static_assert([] {
    for (const TSkladnikKontrolny& skladnik : SkladnikiKontrolne)
        if (skladnik.pozycja < 1 ||
            skladnik.pozycja > 1 + static_cast<int>(WypelniaczKontrolny.size()))
            return false;
    return true;
}());

// The check term as a formula expression over the grade-text cell.
std::string WyrazKontrolny(std::string_view komorkaOceny);

}  // namespace formulas
