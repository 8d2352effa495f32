#pragma once
// Windows-1250 bytes to and from UTF-16.

#include <string>
#include <string_view>

namespace office {

std::u16string decodeCp1250(std::string_view bytes);
// Characters that Windows-1250 lacks become "?".
std::string encodeCp1250(std::u16string_view text);

}  // namespace office
