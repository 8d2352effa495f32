// Helper of the whole-exam test and the demo (not installed):
//   exam_fixture marks    where the marks of a sheet are (JSON, paper pixels)
#include <iostream>
#include <string>

#include "sheetgeometry/mark_shapes.h"
#include "sheetgeometry/sheet_geometry.h"

namespace {

std::string point(const sheetgeometry::Point& p) {
    return std::string("[")
        .append(std::to_string(p.x))
        .append(", ")
        .append(std::to_string(p.y))
        .append("]");
}

// Builds the JSON by hand: each list writes its separator before every element but the first, so
// no trailing comma can appear.
std::string marksJson() {
    std::string json = "{\"height\": " + std::to_string(sheetgeometry::pageHeight) +
                       ", \"radius\": " + std::to_string(sheetgeometry::filledCircle.outer) +
                       ", \"box\": " + std::to_string(sheetgeometry::filledBox.outer) +
                       ", \"answer\": [";
    // The answers form one flat list, question by question: option o of question q stands at index
    // q * optionsPerQuestion + o, and a reader has to split it by that rule.
    for (int q = 0; q < sheetgeometry::questionCount; ++q)
        for (int o = 0; o < sheetgeometry::optionsPerQuestion; ++o)
            json += std::string(q || o ? ", " : "") + point(sheetgeometry::answerMark(q, o).centre);
    json += "], \"number\": [";
    // The numbers are nested lists instead, one per number, because each has its own count of bits
    // in numberBits.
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

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    // Exactly one argument is accepted; anything else prints the usage to standard error and ends
    // with status 2, leaving standard output empty for whoever captures the JSON.
    if (command == "marks" && argc == 2) {
        std::cout << marksJson() << "\n";
        return 0;
    }
    std::cerr << "usage: exam_fixture marks\n";
    return 2;
}
