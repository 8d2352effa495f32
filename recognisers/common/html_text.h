// Text put into the HTML of the pages people read.
#pragma once

#include <string>

namespace recognisers {

// The text with &, <, >, " and ' written as character references.
std::string escaped(const std::string& text);

}  // namespace recognisers
