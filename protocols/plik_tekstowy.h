#pragma once
// Files as the protocol tool sees them.

#include <string>
#include <string_view>
#include <vector>

namespace protocols {

// Whether a file (not a directory) of that name exists.
bool PlikIstnieje(const std::string& nazwa);

// The name expanded against the current directory, links not resolved.
std::string PelnaSciezka(const std::string& nazwa);

// The whole content of a file; throws TBladOdczytu when it cannot be read.
std::string CzytajPlik(const std::string& nazwa);

// The lines of a text: a line ends at code 13, a code 10 right after it goes
// with it, and code 26 ends the text.
std::vector<std::string> PodzielNaLinie(std::string_view tekst);

// Whether the text (up to code 26) ends its lines with code 10 alone, as Linux editors
// write: it holds a code 10 and no code 13, so PodzielNaLinie gives it as one line.
bool MaKonceWierszyLF(std::string_view tekst);

}  // namespace protocols
