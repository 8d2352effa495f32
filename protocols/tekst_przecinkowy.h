#pragma once
// Comma text: the storage form of a row's fields.

#include <string>
#include <string_view>
#include <vector>

namespace protocols {

// Fields joined by commas; a field holding a code 1 to 32, a double quote or a
// comma is quoted with inner quotes doubled; one empty field alone is "".
std::string ZapiszTekstPrzecinkowy(const std::vector<std::string>& pola);

// The fields of a comma text, at most najwyzej of them. Codes 1 to 32 around
// fields and after commas are skipped; a comma at the very end adds no empty
// field; an empty text has none.
std::vector<std::string> CzytajTekstPrzecinkowy(std::string_view tekst,
                                                std::size_t najwyzej = std::string_view::npos);

}  // namespace protocols
