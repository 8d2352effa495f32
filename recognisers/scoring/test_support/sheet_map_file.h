// A sheet map written into its file as sheetform writes it, for tests.
#pragma once

#include <string>
#include <vector>

#include "recognisers/scoring/output_file.h"
#include "recognisers/scoring/sheet_map.h"

namespace scoring {

// Replaces the file at `path` with formatSheetMap(pages); throws as replaceTextFile does.
inline void writeSheetMap(const std::string& path, const std::vector<StudentSheet>& pages) {
    replaceTextFile(path, formatSheetMap(pages));
}

}  // namespace scoring
