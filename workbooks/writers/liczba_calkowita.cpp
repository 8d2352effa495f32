/*
 * Reads a signed 32-bit number by taking off blanks, the sign and the base prefix in that order,
 * then adding up the rest digit by digit. The prefix step shortens the text and sets the base; a
 * character that is no digit in that base ends the reading without a result.
 */
#include "workbooks/writers/liczba_calkowita.h"

#include <cctype>
#include <limits>

namespace writers {

namespace {

int WartoscCyfry(char znak, int podstawa) {
    const auto c = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(znak)));
    int cyfra = 0;
    if (c >= '0' && c <= '9') {
        cyfra = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        cyfra = c - 'a' + 10;
    } else {
        return -1;
    }
    return cyfra < podstawa ? cyfra : -1;
}

std::string_view ZdejmijPrzedrostekSzesnastkowy(std::string_view tekst, int& podstawa) {
    for (const std::string_view przedrostek : {"$", "0x", "0X", "x", "X"}) {
        if (tekst.starts_with(przedrostek)) {
            podstawa = 16;
            return tekst.substr(przedrostek.size());
        }
    }
    podstawa = 10;
    return tekst;
}

}  // namespace

std::optional<std::int32_t> LiczbaCalkowita(std::string_view tekst) {
    while (!tekst.empty() && tekst.front() == ' ')
        tekst.remove_prefix(1);
    bool ujemna = false;
    if (!tekst.empty() && (tekst.front() == '-' || tekst.front() == '+')) {
        ujemna = tekst.front() == '-';
        tekst.remove_prefix(1);
    }
    int podstawa = 10;
    tekst = ZdejmijPrzedrostekSzesnastkowy(tekst, podstawa);
    // A lone sign or prefix, such as "-" or "$", ends here: without this check it would read as 0.
    if (tekst.empty())
        return std::nullopt;
    std::int64_t wartosc = 0;
    for (const char znak : tekst) {
        const int cyfra = WartoscCyfry(znak, podstawa);
        if (cyfra < 0)
            return std::nullopt;
        wartosc = wartosc * podstawa + cyfra;
        // The limit is one above the maximum, 2147483648, so that -2147483648 still gets through.
        // Checking after each digit keeps the 64-bit sum from overflowing however long the text
        // is.
        if (wartosc > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (ujemna)
        wartosc = -wartosc;
    // Only 2147483648 without a minus can still be refused here.
    if (wartosc > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(wartosc);
}

}  // namespace writers
