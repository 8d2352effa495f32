/*
 * Builds the exception's message from a Windows-1250 pattern, a file name and a reason.
 */
#include "protocols/blad_odczytu.h"

#include <cstring>

#include "protocols/wyjscie.h"

namespace protocols {

namespace {

std::string Opis(const std::string& nazwaPliku, const std::string& powod) {
    const TWyjscie wyjscie;
    // The pattern alone is converted here; the name and the reason go in as they are, so a
    // Windows-1250 reason is converted by its constructor.
    return Sformatuj(wyjscie.Przekoduj("Nie mo\xBFna odczyta\xE6 pliku \"%s\": %s"),
                     {nazwaPliku, powod});
}

}  // namespace

TBladOdczytu::TBladOdczytu(const std::string& nazwaPliku, int kodBledu)
    : std::runtime_error(Opis(nazwaPliku, std::strerror(kodBledu))) {}

TBladOdczytu::TBladOdczytu(const std::string& nazwaPliku, std::string_view powodCp1250)
    : std::runtime_error(Opis(nazwaPliku, TWyjscie().Przekoduj(powodCp1250))) {}

}  // namespace protocols
