/*
 * Turns text such as "12;300;5;7" into the numbers of one sheet and builds the list of pages to
 * print, from a stream of lines or from one set of numbers repeated. readNumbersList hands a line
 * to parseNumbersLine, which splits it, parses the fields and passes them through checkNumbers.
 * repeatedPages checks the page count but not the numbers. Refusals are std::invalid_argument, and
 * no state is kept between calls.
 */
#include "recognisers/sheetform/sheet_numbers.h"

#include <charconv>
#include <stdexcept>

namespace sheetform {
namespace {

constexpr std::array<const char*, sheetgeometry::numberCount> ordinals = {"first", "second",
                                                                          "third", "fourth"};

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // For a field of blanks `first` is npos, and substr(npos) would throw std::out_of_range, which
    // readNumbersList does not catch.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::invalid_argument malformed(std::string_view line) {
    return std::invalid_argument("malformed line \"" + std::string(line) +
                                 "\" (expected four numbers A;B;C;D)");
}

// A whole field of decimal digits; nullopt for anything else (also for a sign).
std::optional<int> parseNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts a leading minus, so the first character is tested here: "-1" is
    // malformed, not out of range.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `stop` short of `end` refuses "5x"; `error` refuses digits that overflow an int.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::invalid_argument tooManyPages() {
    return std::invalid_argument("at most " + std::to_string(maxPageCount) +
                                 " pages can be printed at once");
}

}  // namespace

int largestNumber(int number) {
    // Nine bits give (1 << 9) - 1 = 511, three bits give 7.
    return (1 << sheetgeometry::numberBits[number]) - 1;
}

void checkNumbers(const SheetNumbers& numbers) {
    for (int n = 0; n < sheetgeometry::numberCount; ++n) {
        if (numbers[n] < 0 || numbers[n] > largestNumber(n)) {
            throw std::invalid_argument(std::string("the ") + ordinals[n] + " number " +
                                        std::to_string(numbers[n]) + " is out of range 0-" +
                                        std::to_string(largestNumber(n)));
        }
    }
}

SheetNumbers parseNumbersLine(std::string_view line) {
    SheetNumbers numbers{};
    std::string_view rest = line;
    for (int n = 0; n < sheetgeometry::numberCount; ++n) {
        const auto separator = rest.find(';');
        const bool last = n + 1 == sheetgeometry::numberCount;
        // The separator must be missing exactly at the last field: "1;2;3" fails at n = 2,
        // "1;2;3;4;5" at n = 3.
        if (last != (separator == std::string_view::npos))
            throw malformed(line);
        const auto number = parseNumber(trimmed(rest.substr(0, separator)));
        if (!number)
            throw malformed(line);
        numbers[n] = *number;
        rest = last ? std::string_view{} : rest.substr(separator + 1);
    }
    checkNumbers(numbers);
    return numbers;
}

std::vector<SheetNumbers> readNumbersList(std::istream& list, const std::string& name) {
    std::vector<SheetNumbers> pages;
    std::string line;
    while (std::getline(list, line)) {
        // Tested once a further line has been read, so exactly maxPageCount lines pass.
        if (pages.size() == maxPageCount)
            throw tooManyPages();
        // getline removes only \n, and trimmed would leave the \r on the last number.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            pages.push_back(parseNumbersLine(line));
        } catch (const std::invalid_argument& e) {
            // `pages` holds the lines accepted so far, so its size plus one is the failing line,
            // counted from 1.
            throw std::invalid_argument(name + " line " + std::to_string(pages.size() + 1) + ": " +
                                        e.what());
        }
    }
    if (pages.empty())
        throw std::invalid_argument(name + " has no lines: there is no page to print");
    return pages;
}

// long long lets a caller check a count too large for int before narrowing it.
void checkPageCount(long long pageCount) {
    if (pageCount < 1)
        throw std::invalid_argument("the page count must be at least 1");
    if (pageCount > maxPageCount)
        throw tooManyPages();
}

std::vector<SheetNumbers> repeatedPages(const SheetNumbers& numbers, int pageCount) {
    checkPageCount(pageCount);
    return std::vector<SheetNumbers>(pageCount, numbers);
}

}  // namespace sheetform
