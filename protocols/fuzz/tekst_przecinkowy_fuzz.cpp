// Reads arbitrary comma text, then checks that writing the fields and reading
// them back gives the same fields (a last empty field excepted).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "protocols/tekst_przecinkowy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
    const std::vector<std::string> pola = protocols::CzytajTekstPrzecinkowy(tekst);
    std::vector<std::string> ponownie =
        protocols::CzytajTekstPrzecinkowy(protocols::ZapiszTekstPrzecinkowy(pola));
    std::vector<std::string> oczekiwane = pola;
    if (oczekiwane.size() > 1 && oczekiwane.back().empty())
        oczekiwane.pop_back();
    if (ponownie != oczekiwane)
        __builtin_trap();
    return 0;
}
