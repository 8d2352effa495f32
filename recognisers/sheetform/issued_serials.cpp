/*
 * Reads the sheet maps that earlier runs left in a directory and picks serials for a new run that
 * follow on from them. issuedSheets gathers the CSV files, addPages passes over those without the
 * sheet map header, and each remaining row is decoded into a code, an album number and its place
 * in the file. firstSerial works on that list: it settles the range, refuses one that passes the
 * largest serial and warns of serials already used.
 */
#include "recognisers/sheetform/issued_serials.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "recognisers/scoring/delimited_fields.h"
#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetform/file_names.h"

namespace sheetform {
namespace {

namespace fs = std::filesystem;

// Turns one map row into a sheet, or throws naming the map and line. A row needs at least six
// fields: the four numbers, one more, and the album number at index 5.
IssuedSheet issued(const scoring::TextLine& line, const std::string& map) {
    const auto fields = scoring::splitFields(line.text);
    scoring::SheetNumbers numbers{};
    bool numeric = fields && fields->size() >= numbers.size() + 2;
    // Stops at the first field that is no whole number. The 0 stored for it is not used, as
    // `numeric` is then false and nothing is decoded.
    for (std::size_t i = 0; numeric && i < numbers.size(); ++i) {
        const auto value = scoring::wholeNumber(scoring::trimmed((*fields)[i]));
        numeric = value.has_value();
        numbers[i] = value.value_or(0);
    }
    // Missing fields, text in place of numbers and numbers that form no code all end in the same
    // error below.
    const auto code = numeric ? scoring::decodeSheetCode(numbers) : std::nullopt;
    if (!code)
        throw std::invalid_argument(map + " line " + std::to_string(line.number) +
                                    ": its numbers are no sheet's code (\"" +
                                    std::string(line.text) + "\")");
    return {*code, std::string(scoring::trimmed((*fields)[5])), map, line.number};
}

void addPages(const fs::path& path, std::vector<IssuedSheet>& sheets) {
    const std::string text = scoring::readInputFile(path.string());
    const std::vector<scoring::TextLine> lines = scoring::splitLines(text);
    // A CSV file of another kind is no error and adds nothing. Once the header matches, though, a
    // single bad row stops the run.
    if (lines.empty() || lines.front().text != scoring::sheetMapHeader)
        return;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!scoring::trimmed(lines[i].text).empty())
            sheets.push_back(issued(lines[i], path.string()));
    }
}

}  // namespace

std::vector<IssuedSheet> issuedSheets(const fs::path& directory) {
    std::vector<fs::path> maps;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        // Subdirectories are not searched, and the file test leaves out a directory whose name
        // ends in .csv.
        if (lowerExtension(entry.path()) == ".csv" && entry.is_regular_file())
            maps.push_back(entry.path());
    }
    // A directory is listed in no set order. Sorting keeps the sheets, and so the messages that
    // name the first one found, the same from run to run.
    std::sort(maps.begin(), maps.end());
    std::vector<IssuedSheet> sheets;
    for (const fs::path& map : maps)
        addPages(map, sheets);
    return sheets;
}

int firstSerial(std::optional<int> from, int count, const std::vector<IssuedSheet>& issued,
                const Warn& warn) {
    // With no sheets issued this stays 0, so numbering starts at 1.
    int largest = 0;
    for (const IssuedSheet& sheet : issued)
        largest = std::max(largest, sheet.code.serial);
    // A serial that was asked for wins even if it is already used; otherwise, after a largest of
    // 40, three pages get 41 to 43.
    const int first = from.value_or(largest + 1);
    const int last = first + count - 1;
    if (last > scoring::largestSerial)
        throw std::invalid_argument(
            "the serials " + std::to_string(first) + "-" + std::to_string(last) +
            " would pass the largest, " + std::to_string(scoring::largestSerial) +
            (from ? "" : ", after the serials of the sheet maps beside the forms"));
    std::map<std::string, std::pair<int, int>> met;  // map: its serials within the run
    for (const IssuedSheet& sheet : issued) {
        // Without `from` the run starts above every issued serial, so only a serial that was asked
        // for can get past this test.
        if (sheet.code.serial < first || sheet.code.serial > last)
            continue;
        // emplace leaves an existing entry alone and returns it, so the lines below widen the
        // range whether the map is new or not. For a run of 40 to 44, a map holding 30 to 41 ends
        // with 40 to 41.
        auto [range, added] =
            met.emplace(sheet.map, std::pair{sheet.code.serial, sheet.code.serial});
        range->second.first = std::min(range->second.first, sheet.code.serial);
        range->second.second = std::max(range->second.second, sheet.code.serial);
    }
    // One warning per map, in order of path. The range runs from lowest to highest, so a map with
    // only 40 and 43 is reported as 40-43.
    for (const auto& [map, range] : met) {
        const std::string serials =
            range.first == range.second
                ? "serial " + std::to_string(range.first)
                : "serials " + std::to_string(range.first) + "-" + std::to_string(range.second);
        // Only a warning: the run goes on with the serials as asked.
        warn("warning: the " + serials + " of " + map +
             " printed again: two sheets of one exam carry the same numbers");
    }
    return first;
}

}  // namespace sheetform
