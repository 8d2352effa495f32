/*
 * Turns decimal text into exact integers and back, so that no step goes through floating point.
 * Both parsers share one digit reader that yields ten-thousandths; parsePoints then scales these
 * up to units, while parsePercent keeps them as they are. The writers all end in
 * writeTenThousandths, and pointsText rounds units to ten-thousandths before that. The two
 * percentage functions work on units directly in 128-bit integers.
 */
#include "recognisers/scoring/points.h"

#include <charconv>

namespace scoring {
namespace {

constexpr long long decimalScale = 10000;  // four decimal places

// A non-negative decimal with up to four places as ten-thousandths; `separators` are the
// characters taken as its decimal point.
std::optional<long long> tenThousandths(std::string_view text, std::string_view separators) {
    const std::size_t point = text.find_first_of(separators);
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Nine whole digits keep the scaled result below 10^13, so nothing here overflows. Empty text
    // fails as an empty whole part, and a second separator ends up in the decimals, where the
    // digit check refuses it.
    if (whole.empty() || whole.size() > 9 || decimals.size() > 4 ||
        (point != std::string_view::npos && decimals.empty()))
        return std::nullopt;
    long long value = 0;
    for (char c : whole) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    long long fraction = 0;
    // The scale drops tenfold before each digit: "25" gives 2 * 1000 + 5 * 100 = 2500.
    long long scale = decimalScale;
    for (char c : decimals) {
        if (c < '0' || c > '9')
            return std::nullopt;
        scale /= 10;
        fraction += (c - '0') * scale;
    }
    return value * decimalScale + fraction;
}

}  // namespace

std::optional<Points> parsePoints(std::string_view text, long long largest) {
    const auto value = tenThousandths(text, ".,");
    if (!value || *value > largest * decimalScale)
        return std::nullopt;
    // The factor is exactly 60, so nothing is lost: "0.25" is 2500 ten-thousandths and 150000
    // units.
    return Points{*value * (Points::unitsPerPoint / decimalScale)};
}

char* writeTenThousandths(char* out, long long tenThousandths, char separator) {
    // The results table holds millions of these: constant divisors, no string of its own.
    if (tenThousandths < 0)
        *out++ = '-';
    // Negating the least long long would overflow; unsigned subtraction wraps to its true
    // magnitude instead.
    const unsigned long long magnitude =
        tenThousandths < 0 ? 0ULL - static_cast<unsigned long long>(tenThousandths)
                           : static_cast<unsigned long long>(tenThousandths);
    // The quotient has at most 15 digits, so sign, digits, separator and four places fit in 21
    // characters. After a sign, the bound of 20 ends exactly at the end of such a buffer.
    out = std::to_chars(out, out + 20, magnitude / 10000).ptr;
    const auto fraction = static_cast<unsigned>(magnitude % 10000);
    if (fraction != 0) {
        const char places[4] = {
            static_cast<char>('0' + fraction / 1000), static_cast<char>('0' + fraction / 100 % 10),
            static_cast<char>('0' + fraction / 10 % 10), static_cast<char>('0' + fraction % 10)};
        int count = 4;
        // Stops without an index check because a non-zero fraction has a non-zero digit: 2500
        // keeps "25".
        while (places[count - 1] == '0')
            --count;
        *out++ = separator;
        for (int i = 0; i < count; ++i)
            *out++ = places[i];
    }
    return out;
}

void appendTenThousandths(std::string& out, long long tenThousandths, char separator) {
    char digits[longestTenThousandthsText];
    // The characters have no terminating null, so the returned end sets the length.
    out.append(digits, writeTenThousandths(digits, tenThousandths, separator));
}

std::string tenThousandthsText(long long tenThousandths, char separator) {
    std::string text;
    appendTenThousandths(text, tenThousandths, separator);
    return text;
}

std::string pointsText(Points points, char separator) {
    return tenThousandthsText(roundedTenThousandths(points), separator);
}

std::optional<Percent> parsePercent(std::string_view text) {
    const auto value = tenThousandths(text, ".");
    if (!value || *value > 100 * decimalScale)
        return std::nullopt;
    return Percent{*value};
}

// Multiplying both sides by the maximum keeps the comparison's direction only while the maximum is
// positive. The products need 128 bits: units times a million outgrow 64 bits from about 15
// million points.
bool reaches(Points total, Points maximum, Percent threshold) {
    // total / maximum * 100 >= threshold / 10000, without division.
    return static_cast<__int128>(total.units) * 100 * decimalScale >=
           static_cast<__int128>(threshold.tenThousandths) * maximum.units;
}

// A maximum of zero would divide by zero. Integer division cuts toward zero: 2 of 3 points gives
// 6666.
long long percentHundredths(Points total, Points maximum) {
    return static_cast<long long>(static_cast<__int128>(total.units) * 100 * 100 / maximum.units);
}

}  // namespace scoring
