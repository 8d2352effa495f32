#pragma once
// Grade records and the table that turns a grade text into a grade value.

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace protocols {

// A fixed-point decimal with four decimal places (1.5 is 15000).
struct TStalaPrzecinkowa {
    std::int64_t dziesieciotysieczne = 0;
    auto operator<=>(const TStalaPrzecinkowa&) const = default;
};

// Null, a whole number, a fixed-point half or a text.
using TWartoscOceny = std::variant<std::monostate, std::int32_t, TStalaPrzecinkowa, std::string>;

}  // namespace protocols

struct TOcena {
    protocols::TWartoscOceny Wartosc;
    std::string Tekst;
};

namespace protocols {

struct TPozycjaTabeliOcen {
    std::string_view Tekst;  // Windows-1250
    TWartoscOceny Wartosc;
};

inline constexpr std::size_t LiczbaPozycjiTabeliOcen = 32;
const std::array<TPozycjaTabeliOcen, LiczbaPozycjiTabeliOcen>& TabelaOcen();

// The first table entry matching the trimmed text (letter case ignored); null when none does.
const TPozycjaTabeliOcen* PozycjaOceny(std::string_view ocena);

}  // namespace protocols

// The value of the first table entry matching the trimmed text (letter case
// ignored), or of the last entry when none does; Tekst is empty.
TOcena OcenaZTekstu(std::string_view ocena);
