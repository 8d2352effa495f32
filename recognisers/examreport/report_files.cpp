#include "recognisers/examreport/report_files.h"

#include <filesystem>

#include "recognisers/examreport/report_csv.h"

namespace examreport {

std::string reportDirectory(const std::string& resultsDirectory) {
    return (std::filesystem::path(resultsDirectory) / "raport").string();
}

std::vector<ReportText> reportTexts(const std::string& resultsDirectory, const ReportData& data) {
    const std::filesystem::path dir = reportDirectory(resultsDirectory);
    return {{(dir / "index.html").string(), reportPage(data)},
            {(dir / "pytania.csv").string(), questionsCsv(data.analysis)},
            {(dir / "egzamin.csv").string(), examCsv(data.analysis)}};
}

}  // namespace examreport
