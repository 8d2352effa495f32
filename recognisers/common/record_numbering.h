#pragma once

namespace recognisers {

// The first record number after `last` that no sheet image in the working
// directory carries yet, so that no sheet's image is overwritten and no number
// is handed out twice, even when the state file is behind or unreadable.
// Record numbers are positive: a `last` below 0 counts as 0. Throws
// std::overflow_error when no int is left to number the sheet with.
int nextUnusedRecordNumber(int last);

}  // namespace recognisers
