#pragma once

#include <string>
#include <vector>

#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetform/warnings.h"

namespace sheetform {

// The students of a protocol file, read as tabulis2 reads it (Windows-1250, or UTF-8 after a
// byte-order mark), in the order of its grade sheet, with their album number, surname and first
// name in UTF-8, trimmed. The doubtful lines the protocol reader notes go to `warn` as
// "FILE:LINE: ostrzeżenie: ..." (UTF-8). Throws std::runtime_error when the file
// cannot be read, std::invalid_argument when it lists no student, a student without an album
// number or without a name, or an album number twice.
std::vector<scoring::Student> protocolStudents(const std::string& path, const Warn& warn);

}  // namespace sheetform
