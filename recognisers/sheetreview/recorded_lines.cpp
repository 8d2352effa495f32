/*
 * Reads records line by line into a map keyed by the number between the first two semicolons; a
 * later line replaces an earlier one with the same number.
 */
#include "recognisers/sheetreview/recorded_lines.h"

#include <charconv>

namespace sheetreview {

namespace {

bool recordNumberOf(const std::string& line, int& number) {
    const std::size_t first = line.find(';');
    if (first == std::string::npos)
        return false;
    const std::size_t second = line.find(';', first + 1);
    if (second == std::string::npos)
        return false;
    const char* begin = line.data() + first + 1;
    const char* end = line.data() + second;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The whole field must be the number: "5x" parses as 5 but stops before the x, so it is
    // refused. A number too large for int gives an error and is refused too.
    return error == std::errc() && stop == end && begin != end;
}

}  // namespace

std::map<int, std::string> recordedLines(std::istream& records) {
    std::map<int, std::string> lines;
    std::string line;
    while (std::getline(records, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        int number = 0;
        if (recordNumberOf(line, number))
            lines[number] = line;
    }
    return lines;
}

}  // namespace sheetreview
