#include "plik_tekstowy.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "blad_odczytu.h"

bool PlikIstnieje(const std::string& nazwa) {
  struct stat stan {};
  return stat(nazwa.c_str(), &stan) == 0 && !S_ISDIR(stan.st_mode);
}

std::string PelnaSciezka(const std::string& nazwa) {
  std::error_code blad;
  const std::filesystem::path pelna = std::filesystem::absolute(nazwa, blad);
  return blad ? nazwa : pelna.string();
}

std::string CzytajPlik(const std::string& nazwa) {
  const int plik = open(nazwa.c_str(), O_RDONLY | O_CLOEXEC);
  if (plik < 0) throw TBladOdczytu(nazwa, errno);
  std::string zawartosc;
  char bufor[65536];
  for (;;) {
    const ssize_t przeczytane = read(plik, bufor, sizeof bufor);
    if (przeczytane == 0) break;
    if (przeczytane < 0) {
      if (errno == EINTR) continue;
      const int kod = errno;
      close(plik);
      throw TBladOdczytu(nazwa, kod);
    }
    zawartosc.append(bufor, static_cast<std::size_t>(przeczytane));
  }
  close(plik);
  return zawartosc;
}

std::vector<std::string> PodzielNaLinie(std::string_view calyTekst) {
  const std::string_view tekst = calyTekst.substr(0, calyTekst.find('\x1A'));
  std::vector<std::string> linie;
  std::size_t poczatek = 0;
  while (poczatek < tekst.size()) {
    const std::size_t koniec = std::min(tekst.find('\r', poczatek), tekst.size());
    linie.emplace_back(tekst.substr(poczatek, koniec - poczatek));
    poczatek = koniec + 1;
    if (poczatek < tekst.size() && tekst[poczatek] == '\n') ++poczatek;
  }
  return linie;
}
