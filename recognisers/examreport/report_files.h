// The report's files in the results directory: raport/index.html, raport/pytania.csv and
// raport/egzamin.csv.
#pragma once

#include <string>
#include <vector>

#include "recognisers/examreport/report_page.h"

namespace examreport {

struct ReportText {
    std::string name;  // its path: the results directory / raport / file
    std::string text;
};

// The report directory in the results directory: DIRECTORY/raport.
std::string reportDirectory(const std::string& resultsDirectory);

// The names of the page and the two data files that reportTexts gives, in that order.
std::vector<std::string> reportFileNames(const std::string& resultsDirectory);

// The page and the two data files, named in the report directory (which the caller makes).
std::vector<ReportText> reportTexts(const std::string& resultsDirectory, const ReportData& data);

}  // namespace examreport
