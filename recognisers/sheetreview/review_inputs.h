// What the review reads beside the records: the sheet maps.
#pragma once

#include <string>
#include <vector>

#include "recognisers/scoring/sheet_map.h"

namespace sheetreview {

// The sheet maps named, or without names every *.csv file of the working directory whose first
// line is the sheet map's header (in name order). `used` gets the files read. Throws
// scoring::InputError for a map that cannot be read or used.
scoring::SheetMap loadSheetMaps(const std::vector<std::string>& named,
                                std::vector<std::string>& used);

}  // namespace sheetreview
