#pragma once
// Message lines on standard output, in the user's locale charset.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace protocols {

// The charset of the user's locale (LC_ALL, LC_CTYPE, LANG). The plain C/POSIX
// locale, and a locale that names no charset, count as UTF-8.
std::string KodowanieUzytkownika();

// Replaces each "%s" or "%d" of the pattern by the next argument, in order.
std::string Sformatuj(std::string_view wzor, const std::vector<std::string>& argumenty);

class TWyjscie {
  public:
    explicit TWyjscie(std::ostream& strumien = std::cout,
                      std::string kodowanie = KodowanieUzytkownika());

    const std::string& Kodowanie() const { return kodowanie_; }
    // Windows-1250 text in the output charset; characters it lacks become "?".
    std::string Przekoduj(std::string_view cp1250) const;
    // Writes one line that is already in the output charset.
    void Linia(std::string_view tekst);

  private:
    std::ostream& strumien_;
    std::string kodowanie_;
};

}  // namespace protocols
