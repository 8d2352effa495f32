#pragma once
// The exam types of the header key "TypEgzaminu", in lookup order.

#include <array>
#include <string_view>

namespace protocols {

struct TTypEgzaminu {
    std::string_view Nazwa;  // Windows-1250
    bool KolumnaTerminu;     // the grade sheet carries each student's attempt
};

inline constexpr std::array<TTypEgzaminu, 7> TypyEgzaminu{{
    {"PIERWSZY TERMIN", false},
    {"DRUGI TERMIN", true},
    {"KO\xD1"
     "COWY",
     false},
    {"POPRAWKOWY", true},
    {"POPRAWKOWY I", true},
    {"POPRAWKOWY II", true},
    {"ZEROWY", false},
}};

}  // namespace protocols
