/*
 * Pairs the report's three texts with their paths under the results directory. Nothing is written
 * to disk here.
 */
#include "recognisers/examreport/report_files.h"

#include <filesystem>

#include "recognisers/examreport/report_csv.h"

namespace examreport {

std::string reportDirectory(const std::string& resultsDirectory) {
    return (std::filesystem::path(resultsDirectory) / "raport").string();
}

std::vector<std::string> reportFileNames(const std::string& resultsDirectory) {
    const std::filesystem::path dir = reportDirectory(resultsDirectory);
    return {(dir / "index.html").string(), (dir / "pytania.csv").string(),
            (dir / "egzamin.csv").string()};
}

std::vector<ReportText> reportTexts(const std::string& resultsDirectory, const ReportData& data) {
    // The indices below rely on the order in reportFileNames: page, questions, exam. Reordering
    // that list alone would put a text under another file's name.
    const std::vector<std::string> names = reportFileNames(resultsDirectory);
    return {{names[0], reportPage(data)},
            {names[1], questionsCsv(data.analysis)},
            {names[2], examCsv(data.analysis)}};
}

}  // namespace examreport
