/*
 * Derives the name of a sheet map from that of its PDF, whatever the case of the PDF's extension.
 */
#include "recognisers/sheetform/file_names.h"

#include <algorithm>
#include <cctype>

namespace sheetform {

std::string lowerExtension(const std::filesystem::path& name) {
    std::string extension = name.extension().string();
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF,
    // which bytes beyond ASCII can be.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::string sheetMapName(const std::string& pdf) {
    // "Klasa.PDF" gives "Klasa.csv", while "klasa.txt" keeps its ending and gives "klasa.txt.csv".
    std::filesystem::path map(pdf);
    if (lowerExtension(map) == ".pdf")
        map.replace_extension(".csv");
    else
        map += ".csv";
    return map.string();
}

}  // namespace sheetform
