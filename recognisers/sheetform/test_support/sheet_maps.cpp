/*
 * Reads a sheet map back into lines the tests can compare, and throws on a wrong header or an
 * unexpected line.
 */
#include "recognisers/sheetform/test_support/sheet_maps.h"

#include <sstream>
#include <stdexcept>

#include "testsupport/files.h"

namespace sheetform_test {

std::vector<MapLine> readMapLines(const std::filesystem::path& map) {
    std::istringstream text(testsupport::readFile(map));
    std::string line;
    if (!std::getline(text, line) || line != "A;B;C;D;wariant;numerAlbumu;nazwisko;imie")
        throw std::runtime_error(map.string() + " does not start with the header");
    std::vector<MapLine> lines;
    while (std::getline(text, line)) {
        std::vector<std::string> fields;
        // std::getline yields no field after a final separator, so the added semicolon keeps an
        // empty last field in the count: "a;" splits into "a" and "".
        std::istringstream split(line + ";");
        for (std::string field; std::getline(split, field, ';');)
            fields.push_back(field);
        // The split knows nothing of quoting, so a line with a quotation mark is refused rather
        // than misread.
        if (fields.size() != 8 || line.find('"') != std::string::npos)
            throw std::runtime_error(map.string() + ": unexpected line \"" + line + "\"");
        lines.push_back({{std::stoi(fields[0]), std::stoi(fields[1]), std::stoi(fields[2]),
                          std::stoi(fields[3])},
                         std::stoi(fields[4]),
                         fields[5],
                         fields[6],
                         fields[7]});
    }
    return lines;
}

}  // namespace sheetform_test
