#include "blad_odczytu.h"

#include <cstring>

#include "wyjscie.h"

namespace {

std::string Opis(const std::string& nazwaPliku, int kodBledu) {
  const TWyjscie wyjscie;
  return Sformatuj(wyjscie.Przekoduj("Nie mo\xBFna odczyta\xE6 pliku \"%s\": %s"),
                   {nazwaPliku, std::strerror(kodBledu)});
}

}  // namespace

TBladOdczytu::TBladOdczytu(const std::string& nazwaPliku, int kodBledu)
    : std::runtime_error(Opis(nazwaPliku, kodBledu)), kodBledu_(kodBledu) {}
