// Text put into HTML.
#pragma once

#include <string>

namespace sheetreview {

// The text with &, <, >, " and ' written as character references.
std::string escaped(const std::string& text);

}  // namespace sheetreview
