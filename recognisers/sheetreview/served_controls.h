// The served page's controls of one sheet: its corrections beside the readings, each with a
// button to take it back; a grid of questions (one click per option); the keying-in of a sheet
// that was not read; the assignment to a student; leaving the sheet out; and its points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recognisers/scoring/corrections.h"
#include "recognisers/scoring/exam_results.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetreview/sheet_row.h"

namespace sheetreview {

struct SheetControls {
    Language language = Language::polish;
    int questions = 50;
    bool withMap = false;
    std::optional<scoring::SheetCorrections> decided;  // what they decide
    const scoring::ResultRow* result = nullptr;        // its scoring, when there is a key
};

// The HTML of the sheet's decisions cell.
std::string sheetControls(const SheetRow& row, const SheetControls& controls);

// The button that takes the correction of the row back.
std::string takeBackForm(const SheetRow& row, const scoring::Correction& correction,
                         Language language);

// The students of the map for the search box (by name or album number).
std::string studentList(const scoring::SheetMap& map);

// Style rules of the controls.
const char* controlsStyle();

}  // namespace sheetreview
