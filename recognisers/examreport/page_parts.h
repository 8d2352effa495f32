// The sections of the report page.
#pragma once

#include <string>

#include "recognisers/examreport/report_page.h"

namespace examreport {

// The questions, one sortable row each, with the rule of the groups stated above them.
void appendQuestionTable(std::string& page, const ReportData& data);

// Every sheet scored, with its student, points, grade and a link to its marked sheet.
void appendStudentList(std::string& page, const ReportData& data);

// A table header cell whose button sorts the table by its column.
std::string sortableHeader(const std::string& label, const char* title = "");

}  // namespace examreport
