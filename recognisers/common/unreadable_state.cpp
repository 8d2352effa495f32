/*
 * Sorts the start of a state file into nothing, number, binary or text and puts that into a
 * one-line warning. The public function supplies the fixed sentence, and the local helpers test
 * the kinds in that order, so the first that fits wins. What is quoted is escaped, which keeps the
 * warning on one line whatever bytes the file holds.
 */
#include "recognisers/common/unreadable_state.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "recognisers/common/record_files.h"

namespace recognisers {
namespace {

bool isBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Bytes from 0x80 up do not count, so UTF-8 text is reported as text although quoted() escapes
// those bytes.
bool isBinary(unsigned char c) {
    return (c < 0x20 && !isBlank(c)) || c == 0x7f;
}

// Digits with an optional sign that failed to read: a number beyond an int.
bool isTooLargeNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n\r\v\f");
    if (first == std::string_view::npos)
        return false;
    text.remove_prefix(first);
    if (text.front() == '+' || text.front() == '-')
        text.remove_prefix(1);
    // The first character after the sign decides: "-99999999999" passes, a lone "+" or "-x" does
    // not.
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}

std::string quoted(std::string_view text, bool more) {
    std::string shown = "\"";
    for (const char byte : text) {
        // Where char is signed, byte 0xc5 would be negative and be formatted as ffffffc5.
        const auto c = static_cast<unsigned char>(byte);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '"' || c == '\\') {
            shown += {'\\', byte};
        } else if (c < 0x20 || c >= 0x7f) {
            // Room for four characters such as \xc5 and the terminating zero.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            shown += escape;
        } else {
            shown += byte;
        }
    }
    return shown + (more ? "\"..." : "\"");
}

std::string whatItHolds(std::string_view start, bool more) {
    if (start.empty())
        return "nothing";
    if (isTooLargeNumber(start))
        return "a number too large: " + quoted(start, more);
    if (std::any_of(start.begin(), start.end(), [](char c) { return isBinary(c); }))
        return "binary data: " + quoted(start, more);
    return "text: " + quoted(start, more);
}

}  // namespace

std::string unreadableStateWarning(std::string_view start, bool more) {
    return std::string("Warning: ") + lastRecordNumberFile +
           " holds no record number, so it counts as 0; it holds " + whatItHolds(start, more);
}

}  // namespace recognisers
