#include "recognisers/scoring/delimited_fields.h"

namespace scoring {
namespace {

// Reads the quoted field that starts at `line[at]` (a double quote) into `field`; the position
// after its closing quote, or npos when it is not closed.
std::size_t readQuoted(std::string_view line, std::size_t at, std::string& field) {
    for (std::size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] != '"') {
            field += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
        } else {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

}  // namespace

bool needsQuotes(std::string_view field) {
    if (field.empty())
        return false;
    if (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' ||
        field.back() == '\t')
        return true;
    // A loop of its own: find_first_of looks each character up in the set by a call.
    for (const char c : field) {
        if (c == ';' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}

std::optional<std::vector<std::string>> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        std::string field;
        if (at < line.size() && line[at] == '"') {
            at = readQuoted(line, at, field);
            if (at == std::string_view::npos || (at < line.size() && line[at] != ';'))
                return std::nullopt;
        } else {
            const std::size_t end = std::min(line.find(';', at), line.size());
            field = line.substr(at, end - at);
            at = end;
        }
        fields.push_back(std::move(field));
        if (at >= line.size())
            return fields;
        ++at;  // the semicolon
    }
}

}  // namespace scoring
