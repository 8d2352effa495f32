// Texts between UTF-8 (the suite's own files) and Windows-1250 (the protocol files).
#pragma once

#include <string>
#include <string_view>

namespace scoring {

// UTF-8 text as Windows-1250; characters the code page lacks become "?" and set `replaced`.
std::string toCp1250(std::string_view utf8, bool& replaced);

// Windows-1250 text as UTF-8.
std::string fromCp1250(std::string_view cp1250);

}  // namespace scoring
