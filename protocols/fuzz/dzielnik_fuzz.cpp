// Splits arbitrary lines; the first two bytes choose separator and quote.

#include <cstddef>
#include <cstdint>
#include <string>

#include "protocols/qor_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar < 2)
        return 0;
    TQorLoader dzielnik;
    dzielnik.SetFieldSeparator(static_cast<char>(dane[0]));
    dzielnik.SetTextQuote(static_cast<char>(dane[1]));
    dzielnik.SetText(std::string(reinterpret_cast<const char*>(dane) + 2, rozmiar - 2));
    if (dzielnik.FieldsValues().Count() < 1)
        __builtin_trap();
    return 0;
}
