#pragma once
// Reading of one quoted field, shared by the line splitter and the comma text.

#include <cstddef>
#include <string>
#include <string_view>

namespace protocols {

// The text up to its first code 0, which ends a text.
std::string_view DoKoncaTekstu(std::string_view tekst);

// Reads the quoted field whose opening quote is tekst[pozycja]. The content runs
// up to the first quote not followed by a second one; each doubled quote stands
// for one. Without a closing quote the field takes the rest of the text.
// Leaves pozycja just after the closing quote (or at the end). Sets *zamkniete,
// when given, to whether the closing quote was found.
std::string CzytajPoleWCudzyslowie(std::string_view tekst, std::size_t& pozycja, char cudzyslow,
                                   bool* zamkniete = nullptr);

}  // namespace protocols
