// Semicolon-separated fields as the sheet map and the results table write them: a field holding a
// semicolon, a double quote, a line end or a blank at either end is written in double quotes,
// with every double quote inside doubled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scoring {

// The field as it is written.
std::string quotedField(std::string_view field);

// Appends the written form of the field to `out`.
void appendField(std::string& out, std::string_view field);

// The fields of one line; nullopt when a quoted field is not closed, or something other than a
// semicolon follows its closing quote.
std::optional<std::vector<std::string>> splitFields(std::string_view line);

}  // namespace scoring
