#pragma once
// Charset conversions of protocol text, and how a protocol file's bytes are encoded.

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace protocols {

// Whether ICU knows the charset.
bool ZnaneKodowanie(const std::string& kodowanie);

// Unicode text in the charset; characters it lacks become "?".
std::string WKodowaniu(const icu::UnicodeString& tekst, const std::string& kodowanie);

// Whether the text starts with the UTF-8 byte-order mark.
bool MaZnacznikUtf8(std::string_view tekst);
inline constexpr std::string_view ZnacznikUtf8 = "\xEF\xBB\xBF";

// Whether the bytes are valid UTF-8 throughout and hold at least one multi-byte character.
bool WygladaNaUtf8(std::string_view tekst);

// UTF-8 text as Windows-1250; characters the code page lacks (and invalid
// bytes) become "?", and then zastapione is set.
std::string Utf8DoCp1250(std::string_view utf8, bool& zastapione);

}  // namespace protocols
