// Helper of the whole-exam test and the demo (not installed):
//   exam_fixture marks                       where the marks of a sheet are (JSON, paper pixels)
//   exam_fixture forms PROTOCOL NUMBERS MAP  per-student codes of two variants for the protocol's
//                                            students in the grade sheet's order: the numbers
//                                            list for sheetform --numbers-file, and the sheet map
#include <iostream>
#include <string>

#include "protocols/protokol.h"
#include "recognisers/scoring/code_page.h"
#include "recognisers/scoring/sheet_code.h"
#include "recognisers/scoring/sheet_map.h"
#include "sheetgeometry/mark_shapes.h"
#include "sheetgeometry/sheet_geometry.h"
#include "testsupport/files.h"

namespace {

std::string point(const sheetgeometry::Point& p) {
    return std::string("[")
        .append(std::to_string(p.x))
        .append(", ")
        .append(std::to_string(p.y))
        .append("]");
}

std::string marksJson() {
    std::string json = "{\"height\": " + std::to_string(sheetgeometry::pageHeight) +
                       ", \"radius\": " + std::to_string(sheetgeometry::filledCircle.outer) +
                       ", \"box\": " + std::to_string(sheetgeometry::filledBox.outer) +
                       ", \"answer\": [";
    for (int q = 0; q < sheetgeometry::questionCount; ++q)
        for (int o = 0; o < sheetgeometry::optionsPerQuestion; ++o)
            json += std::string(q || o ? ", " : "") + point(sheetgeometry::answerMark(q, o).centre);
    json += "], \"number\": [";
    for (int n = 0; n < sheetgeometry::numberCount; ++n) {
        json += std::string(n ? ", " : "") + "[";
        for (int bit = 0; bit < sheetgeometry::numberBits[n]; ++bit)
            json += std::string(bit ? ", " : "") + point(sheetgeometry::numberMark(n, bit).centre);
        json += "]";
    }
    json += "], \"marker\": [";
    const auto markers = sheetgeometry::markerCentres();
    for (std::size_t i = 0; i < markers.size(); ++i)
        json += std::string(i ? ", " : "") + point(markers[i]);
    return json + "]}";
}

void forms(const std::string& protocolFile, const std::string& numbersFile,
           const std::string& mapFile) {
    TProtokol protocol(protocolFile);
    protocol.Studenci.Posortuj();
    std::string numbers;
    std::vector<scoring::StudentSheet> pages;
    for (int row = 0; row < protocol.Studenci.Count(); ++row) {
        const scoring::SheetCode code{row + 1, row % 2};
        const scoring::SheetNumbers n = scoring::encodeSheetCode(code);
        numbers += std::to_string(n[0]) + ";" + std::to_string(n[1]) + ";" + std::to_string(n[2]) +
                   ";" + std::to_string(n[3]) + "\n";
        pages.push_back({code,
                         {scoring::fromCp1250(protocol.PobierzPole(row, "numerAlbumu")),
                          scoring::fromCp1250(protocol.PobierzPole(row, "nazwisko")),
                          scoring::fromCp1250(protocol.PobierzPole(row, "imie"))}});
    }
    testsupport::writeFile(numbersFile, numbers);
    scoring::writeSheetMap(mapFile, pages);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "marks" && argc == 2) {
        std::cout << marksJson() << "\n";
        return 0;
    }
    if (command == "forms" && argc == 5) {
        forms(argv[2], argv[3], argv[4]);
        return 0;
    }
    std::cerr << "usage: exam_fixture marks | exam_fixture forms PROTOCOL NUMBERS MAP\n";
    return 2;
}
