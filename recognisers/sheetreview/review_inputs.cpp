#include "recognisers/sheetreview/review_inputs.h"

#include <algorithm>
#include <filesystem>

#include "recognisers/scoring/input_text.h"

namespace sheetreview {

namespace {

bool startsAsSheetMap(const std::string& path) {
    try {
        const std::string text = scoring::readInputFile(path);
        const auto lines = scoring::splitLines(text);
        return !lines.empty() && lines.front().text == scoring::sheetMapHeader;
    } catch (const scoring::InputError&) {
        return false;
    }
}

std::vector<std::string> mapsOfTheDirectory() {
    std::vector<std::string> maps;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".csv" && startsAsSheetMap(name))
            maps.push_back(name);
    }
    std::sort(maps.begin(), maps.end());
    return maps;
}

}  // namespace

scoring::SheetMap loadSheetMaps(const std::vector<std::string>& named,
                                std::vector<std::string>& used) {
    used = named.empty() ? mapsOfTheDirectory() : named;
    scoring::SheetMap map;
    for (const std::string& file : used)
        map.add(scoring::readSheetMapFile(file));
    return map;
}

}  // namespace sheetreview
