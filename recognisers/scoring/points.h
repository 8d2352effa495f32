// Points as exact fractions: every value a key can give (decimals of up to four places, divided
// by the 1 to 5 correct options of a question) is a whole number of units, so sums and the
// comparison with a grade threshold are exact.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace scoring {

struct Points {
    // 10,000 (four decimal places) times 60 (any count of correct options divides it).
    static constexpr long long unitsPerPoint = 600000;
    long long units = 0;

    static constexpr Points whole(long long points) { return {points * unitsPerPoint}; }
    double value() const { return static_cast<double>(units) / unitsPerPoint; }

    Points operator+(Points other) const { return {units + other.units}; }
    Points operator-(Points other) const { return {units - other.units}; }
    Points operator-() const { return {-units}; }
    Points& operator+=(Points other) {
        units += other.units;
        return *this;
    }
    auto operator<=>(const Points&) const = default;
};

// A decimal number with a point or a comma and up to four decimal places ("2", "0.25", "1,5"),
// not negative and at most `largest`; nullopt otherwise.
std::optional<Points> parsePoints(std::string_view text, long long largest);

// The value in ten-thousandths of a point, rounded half away from zero. Inline: the results
// table rounds millions of these.
constexpr long long roundedTenThousandths(Points points) {
    constexpr long long unitsPerPlace = Points::unitsPerPoint / 10000;
    constexpr long long half = unitsPerPlace / 2;
    return points.units < 0 ? -((-points.units + half) / unitsPerPlace)
                            : (points.units + half) / unitsPerPlace;
}

// A number of ten-thousandths as a decimal, trailing zeros dropped: "1", "0,25", "-0,3333".
std::string tenThousandthsText(long long tenThousandths, char separator);

// tenThousandthsText appended to `out`.
void appendTenThousandths(std::string& out, long long tenThousandths, char separator);

// The most characters tenThousandthsText gives: "-922337203685477,5808".
inline constexpr std::size_t longestTenThousandthsText = 21;

// tenThousandthsText written at `out` (room for longestTenThousandthsText characters); returns
// the end of what it wrote.
char* writeTenThousandths(char* out, long long tenThousandths, char separator);

// The value rounded half away from zero to four decimal places, trailing zeros dropped, with
// `separator` before the decimals: "1", "0,25", "-0,3333".
std::string pointsText(Points points, char separator);

// A percentage of the maximum with four decimal places, as units of 1/10000 percent.
struct Percent {
    long long tenThousandths = 0;
    auto operator<=>(const Percent&) const = default;
};

// "50", "62.5" (a point; up to four decimal places), 0 to 100; nullopt otherwise.
std::optional<Percent> parsePercent(std::string_view text);

// Whether `total` is at least `threshold` percent of `maximum` (above 0), exactly.
bool reaches(Points total, Points maximum, Percent threshold);

// The percentage of the maximum (above 0) in hundredths of a percent, cut (not rounded).
long long percentHundredths(Points total, Points maximum);

}  // namespace scoring
