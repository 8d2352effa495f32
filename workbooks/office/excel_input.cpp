/*
 * Classifies a text as a number, a date or plain text. excelInput tries the number parser and then
 * the date parser, and whatever both refuse stays text. The two cannot both accept a text, because
 * a date has dashes inside it and a number allows a sign only in front.
 */
#include "workbooks/office/excel_input.h"

#include <charconv>
#include <chrono>
#include <string>

namespace office {

namespace {

constexpr int exactDigits = 15;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An empty text is refused, which is how "-", "3," and ",5" fail as numbers.
bool allDigits(std::string_view text) {
    for (const char c : text)
        if (!isDigit(c))
            return false;
    return !text.empty();
}

// [+-]digits[,digits]
bool numberValue(std::string_view text, double& value) {
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    // Only the first comma splits the text, so "1,5,6" leaves the fraction "5,6", which fails the
    // digit test.
    const std::size_t comma = digits.find(',');
    const std::string_view whole = digits.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view() : digits.substr(comma + 1);
    if (!allDigits(whole) || (comma != std::string_view::npos && !allDigits(fraction)))
        return false;
    // The number is rebuilt with a point because std::from_chars reads that form whatever the
    // locale: "3,5" becomes "3.5" and "12" becomes "12.".
    std::string plain(whole);
    plain += '.';
    plain += fraction;
    const std::size_t significant = plain.find_first_not_of("0.");
    if (significant != std::string::npos && plain.size() - significant - 1 > exactDigits)
        return false;
    if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc())
        return false;
    if (negative)
        value = -value;
    return true;
}

// The caller has already checked that the text is two or four digits, so parsing cannot fail or
// overflow.
int decimal(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// YYYY-MM-DD, a real calendar day from 1900-03-01 on (Excel counts a 1900-02-29).
bool dateSerial(std::string_view text, double& serial) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !allDigits(text.substr(0, 4)) ||
        !allDigits(text.substr(5, 2)) || !allDigits(text.substr(8, 2)))
        return false;
    using namespace std::chrono;
    const year_month_day day{year(decimal(text.substr(0, 4))),
                             month(static_cast<unsigned>(decimal(text.substr(5, 2)))),
                             std::chrono::day(static_cast<unsigned>(decimal(text.substr(8, 2))))};
    // ok() must come first, since it refuses days such as 2026-02-29 before they are converted to
    // a day count.
    if (!day.ok() || sys_days(day) < sys_days(year(1900) / March / 1))
        return false;
    // Counting from 1899-12-30 makes 1900-03-01 day 61, which matches Excel with its extra leap
    // day.
    constexpr year_month_day excelDayZero{year(1899), December, std::chrono::day(30)};
    serial = static_cast<double>((sys_days(day) - sys_days(excelDayZero)).count());
    return true;
}

}  // namespace

ExcelInput excelInput(std::string_view text) {
    // Both parsers write the number only on success, so a text keeps the default 0.
    ExcelInput input;
    if (numberValue(text, input.number))
        input.kind = ExcelInput::Kind::Number;
    else if (dateSerial(text, input.number))
        input.kind = ExcelInput::Kind::Date;
    return input;
}

}  // namespace office
