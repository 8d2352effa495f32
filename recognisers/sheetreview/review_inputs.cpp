#include "recognisers/sheetreview/review_inputs.h"

#include <filesystem>
#include <map>
#include <optional>

#include "recognisers/scoring/input_text.h"

namespace sheetreview {

namespace {

// The text of the file when its first line is the sheet map's header; nullopt otherwise.
std::optional<std::string> sheetMapText(const std::string& path) {
    try {
        std::string text = scoring::readInputFile(path);
        const auto lines = scoring::splitLines(text);
        if (!lines.empty() && lines.front().text == scoring::sheetMapHeader)
            return text;
    } catch (const scoring::InputError&) {
    }
    return std::nullopt;
}

// The sheet maps among the *.csv files of the directory, by name: each one's text.
std::map<std::string, std::string> mapsOfTheDirectory() {
    std::map<std::string, std::string> maps;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".csv")
            continue;
        if (std::optional<std::string> text = sheetMapText(name))
            maps.emplace(name, std::move(*text));
    }
    return maps;
}

}  // namespace

scoring::SheetMap loadSheetMaps(const std::vector<std::string>& named,
                                std::vector<std::string>& used) {
    scoring::SheetMap map;
    if (!named.empty()) {
        used = named;
        for (const std::string& file : used)
            map.add(scoring::readSheetMapFile(file));
        return map;
    }
    used.clear();
    for (const auto& [name, text] : mapsOfTheDirectory()) {
        used.push_back(name);
        map.add(scoring::readSheetMap(text, name));
    }
    return map;
}

}  // namespace sheetreview
