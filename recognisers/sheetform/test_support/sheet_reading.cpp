/*
 * Passes pages through the real sheetread program: writeSheet stores them under the numbered
 * names, and readSheets runs the program on the directory and collects its results. The template
 * and all the sheets must be in place before readSheets is called.
 */
#include "recognisers/sheetform/test_support/sheet_reading.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "tools/sheetgen/image_writers.h"

namespace sheetform_test {

namespace fs = std::filesystem;

fs::path sheetFile(const fs::path& dir, int n, const std::string& extension) {
    char name[32];
    std::snprintf(name, sizeof name, "skaner%04d", n);
    return dir / (name + extension);
}

void writeSheet(const fs::path& dir, int n, const sheetgen::BitRaster& page) {
    sheetgen::writeBmp(page, sheetFile(dir, n).string());
}

std::vector<std::string> readSheets(const fs::path& toolDir, const fs::path& dir, int count) {
    testsupport::writeFile(dir / "lastRecordNumber.txt", std::to_string(count) + "\n");
    // Removes results of an earlier run, so that they cannot be taken for new ones.
    fs::remove(dir / "records.txt");
    const auto run = testsupport::runProgram(toolDir / "sheetread", {toolDir.string()}, dir);
    if (run.status != 0)
        throw std::runtime_error("sheetread failed: " + run.out + run.err);
    std::istringstream records(testsupport::readFile(dir / "records.txt"));
    std::vector<std::string> results;
    std::string line;
    while (std::getline(records, line)) {
        // image name; record number; result
        const auto second = line.find(';', line.find(';') + 1);
        // From skaner0001.bmp;1;5;17 this keeps 5;17. A line with fewer than two semicolons is
        // kept whole, so it shows up in the comparison.
        results.push_back(second == std::string::npos ? line : line.substr(second + 1));
    }
    return results;
}

}  // namespace sheetform_test
