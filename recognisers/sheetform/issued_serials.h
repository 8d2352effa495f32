#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "recognisers/scoring/sheet_code.h"
#include "recognisers/sheetform/warnings.h"

namespace sheetform {

// A page of a sheet map beside the forms: its code, and its student's album number (empty on a
// blank sheet printed with --serial).
struct IssuedSheet {
    scoring::SheetCode code;
    std::string album;
    std::string map;
    int line = 0;
};

// The pages of every sheet map in the directory: the files named *.csv there whose first line is
// the map's header. A blank sheet's line names no student, which sheetscore's map reader refuses,
// so the codes are read here on their own. Throws std::invalid_argument naming the map and the
// line of a page whose numbers are not a sheet's code, and std::runtime_error when a map cannot be
// read.
std::vector<IssuedSheet> issuedSheets(const std::filesystem::path& directory);

// The first serial of a run of `count` coded sheets: `from` when given, otherwise one after the
// largest serial issued (1 when none is). A `from` whose run meets the serials of a map is
// warned about, naming the map. Throws std::invalid_argument when the run would pass the largest
// serial.
int firstSerial(std::optional<int> from, int count, const std::vector<IssuedSheet>& issued,
                const Warn& warn);

}  // namespace sheetform
