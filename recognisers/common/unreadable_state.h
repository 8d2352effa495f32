// The warning for a state file that holds no record number.
#pragma once

#include <string>
#include <string_view>

namespace recognisers {

// The warning line (without line end) for lastRecordNumber.txt whose content, beginning with
// `start`, gives no record number and counts as 0: names what it holds (nothing, a number too
// large, text or binary data), quoting its start with control and non-ASCII bytes escaped;
// `more` tells that the file goes on after `start`.
std::string unreadableStateWarning(std::string_view start, bool more);

}  // namespace recognisers
