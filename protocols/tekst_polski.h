#pragma once
// Text helpers for Windows-1250 strings: trimming and the Polish comparisons.

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace protocols {

// The code page every protocol text is kept in.
inline constexpr const char* KodowanieProtokolow = "windows-1250";

// Windows-1250 bytes as Unicode text (bytes the code page lacks become U+FFFD).
icu::UnicodeString ZCp1250(std::string_view tekst);

// Whether every byte is below 128: a text of ASCII characters only.
bool CzyAscii(std::string_view tekst);

// Removes characters of code 0 to 32 at both ends.
std::string Przytnij(std::string_view tekst);

// Equality ignoring letter case under Polish rules (so "Ł" equals "ł").
bool RowneBezWielkosci(std::string_view a, std::string_view b);

// Equality ignoring the case of the ASCII letters A to Z only.
bool RowneBezWielkosciAscii(std::string_view a, std::string_view b);

// Polish collation ignoring letter case: negative, zero or positive.
int PorownajPolsku(std::string_view a, std::string_view b);

}  // namespace protocols
