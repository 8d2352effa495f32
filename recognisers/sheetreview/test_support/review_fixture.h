// A recognisers' working directory with sheets of every kind, reviewed once by the
// sheetreview program, and a reader for the PNG images it writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "recognisers/scoring/sheet_map.h"
#include "tools/sheetgen/distortion.h"
#include "tools/sheetgen/sheet_content.h"

namespace sheetreview_testing {

// 1: recognised, with heavy outlines (BMP); 2: recognised (PNG); 3: blotted; 4: no image;
// 5: a marker missing; 6: not an image. records.txt holds the line sheet 1 gives (after an
// older one that differs) and a line for sheet 2 that differs from what it reads.
struct ReviewedDirectory {
    std::filesystem::path dir;
    sheetgen::SheetContent first;  // what sheet 1 carries
    sheetgen::Distortion firstDistortion;
    std::string records;  // records.txt as written before the run
    int status = -1;
    std::string out;
    std::string err;

    std::filesystem::path review(const std::string& name) const { return dir / "review" / name; }
};

// Made and reviewed on the first call; removed at exit.
const ReviewedDirectory& reviewedDirectory();

// One sheet of a generated exam and what its row of the review must say.
struct ExamSheet {
    std::string name;                // the case, as a behaviour
    int number = 0;                  // its record number
    std::vector<std::string> texts;  // texts its row must show; none for a clean sheet
};

// An exam on per-student sheets: the template, the sheets, lastRecordNumber.txt, the sheet
// map karty.csv (serials 1 to 8, variant 0, one student each) and the answer key klucz.txt
// (`questions` one-answer questions, A, B, C, D, E, A ...).
struct GeneratedExam {
    std::vector<ExamSheet> sheets;
    std::vector<scoring::StudentSheet> map;
    int questions = 20;

    // The key's answer of question q (from 1).
    static char keyLetter(int q) { return static_cast<char>('A' + (q - 1) % 5); }
};

// Writes into `dir` a sheet of every doubtful kind (ambiguous answer, double marks, no mark,
// the same numbers twice, numbers that fail the check, a blot, a missing marker, a turn too
// far, a file that is no image, marks beyond the key's questions) and a clean one.
GeneratedExam writeDoubtfulExam(const std::filesystem::path& dir);

// The rows of sheetscore's wyniki.csv that have a record number, by it: each field by its
// column's name.
std::map<int, std::map<std::string, std::string>> resultsBySheet(const std::filesystem::path& csv);

// The row of the record number in the review page's DOM, with its tags; empty when none.
std::string pageRow(const std::string& dom, int number);

// Whether the row (of pageRow) is hidden by the page's filter.
bool rowHidden(const std::string& row);

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // three bytes a pixel, top row first

    unsigned pixel(int x, int y) const;  // 0xRRGGBB
};

// Decodes with libpng; throws std::runtime_error when it cannot.
RgbImage readPng(const std::filesystem::path& file);

}  // namespace sheetreview_testing
