// Semicolon-separated fields as the sheet map and the results table write them: a field holding a
// semicolon, a double quote, a line end or a blank at either end is written in double quotes,
// with every double quote inside doubled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scoring {

// Whether the field is written in double quotes.
bool needsQuotes(std::string_view field);

// Appends the written form of the field to `out`: a std::string, or any text that appends a
// character and a std::string_view with +=.
template <typename Text>
void appendField(Text& out, std::string_view field) {
    if (!needsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (std::size_t quote; (quote = field.find('"')) != std::string_view::npos;) {
        out += field.substr(0, quote + 1);
        out += '"';
        field.remove_prefix(quote + 1);
    }
    out += field;
    out += '"';
}

// The fields of one line; nullopt when a quoted field is not closed, or something other than a
// semicolon follows its closing quote.
std::optional<std::vector<std::string>> splitFields(std::string_view line);

}  // namespace scoring
