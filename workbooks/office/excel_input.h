#pragma once
// What Excel's value assignment on a Polish Windows stores for a text: a whole
// or decimal number (decimal comma), a date for an ISO date (YYYY-MM-DD) from
// 1900-03-01 on, and otherwise the text itself. A text that Excel would take as a formula stays a
// text, so protocol contents never become formulas.

#include <string_view>

namespace office {

struct ExcelInput {
    enum class Kind { Text, Number, Date };
    Kind kind = Kind::Text;
    double number = 0;  // the number, or the date's serial number (days since 1899-12-30)
};

// The number format Excel gives a cell that received a date.
inline constexpr const char* excelDateFormat = "YYYY-MM-DD";

// Leading zeros are lost in a number, as in Excel. Numbers with more than 15
// significant digits, which a cell cannot hold exactly, stay texts.
ExcelInput excelInput(std::string_view text);

}  // namespace office
