// The secret that the served review's address carries.
#pragma once

#include <string>
#include <string_view>

namespace sheetreview {

// 32 bytes from the system's random source (getrandom), as 64 lower-case hex digits. Throws
// std::runtime_error when the system gives none.
std::string newToken();

// Whether the texts are equal, in a time that depends on their lengths only.
bool sameToken(std::string_view given, std::string_view token);

}  // namespace sheetreview
