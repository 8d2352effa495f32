// All the marked sheets in one PDF to print or send: one A4 page each, in the results' order
// (the grade sheet's).
#pragma once

#include <string>
#include <vector>

namespace examreport {

// Writes `path` by write and rename from the pictures `pictures` (PNG files), each scaled to fit
// an A4 page. Throws std::runtime_error when a picture cannot be read or the PDF written.
void writeCopiesPdf(const std::string& path, const std::vector<std::string>& pictures);

}  // namespace examreport
