#pragma once
// Whole numbers typed as text, read the way the protocol tool reads them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace writers {

// Leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "x" or "0x"; nothing may follow, and the value must fit 32 bits.
std::optional<std::int32_t> LiczbaCalkowita(std::string_view tekst);

}  // namespace writers
