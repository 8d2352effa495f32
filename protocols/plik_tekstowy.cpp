#include "protocols/plik_tekstowy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "protocols/blad_odczytu.h"

namespace protocols {

bool PlikIstnieje(const std::string& nazwa) {
    struct stat stan {};
    return stat(nazwa.c_str(), &stan) == 0 && !S_ISDIR(stan.st_mode);
}

// "." and ".." are taken off by the text alone; links stay as they are.
std::string PelnaSciezka(const std::string& nazwa) {
    std::error_code blad;
    const std::filesystem::path pelna = std::filesystem::absolute(nazwa, blad);
    return blad ? nazwa : pelna.lexically_normal().string();
}

namespace {

// Closes the descriptor on every way out.
class Deskryptor {
  public:
    explicit Deskryptor(int numer) : numer_(numer) {}
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    ~Deskryptor() {
        if (numer_ >= 0)
            close(numer_);
    }
    int Numer() const { return numer_; }

  private:
    int numer_;
};

// The text up to the end-of-file mark, code 26.
std::string_view DoZnakuKoncaPliku(std::string_view tekst) {
    return tekst.substr(0, tekst.find('\x1A'));
}

}  // namespace

std::string CzytajPlik(const std::string& nazwa) {
    // Without O_NONBLOCK a FIFO would block the open until a writer appears.
    const Deskryptor plik(open(nazwa.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (plik.Numer() < 0)
        throw TBladOdczytu(nazwa, errno);
    struct stat stan {};
    if (fstat(plik.Numer(), &stan) != 0)
        throw TBladOdczytu(nazwa, errno);
    // Devices and pipes are no protocol files (and /dev/zero would never end).
    if (!S_ISREG(stan.st_mode))
        throw TBladOdczytu(nazwa, "to nie jest zwyk\xB3y plik");
    std::string zawartosc;
    char bufor[65536];
    for (;;) {
        const ssize_t przeczytane = read(plik.Numer(), bufor, sizeof bufor);
        if (przeczytane == 0)
            return zawartosc;
        if (przeczytane < 0) {
            if (errno == EINTR)
                continue;
            throw TBladOdczytu(nazwa, errno);
        }
        zawartosc.append(bufor, static_cast<std::size_t>(przeczytane));
    }
}

std::vector<std::string> PodzielNaLinie(std::string_view calyTekst) {
    const std::string_view tekst = DoZnakuKoncaPliku(calyTekst);
    std::vector<std::string> linie;
    std::size_t poczatek = 0;
    while (poczatek < tekst.size()) {
        const std::size_t koniec = std::min(tekst.find('\r', poczatek), tekst.size());
        linie.emplace_back(tekst.substr(poczatek, koniec - poczatek));
        poczatek = koniec + 1;
        if (poczatek < tekst.size() && tekst[poczatek] == '\n')
            ++poczatek;
    }
    return linie;
}

bool MaKonceWierszyLF(std::string_view calyTekst) {
    const std::string_view tekst = DoZnakuKoncaPliku(calyTekst);
    return tekst.find('\n') != std::string_view::npos && tekst.find('\r') == std::string_view::npos;
}

}  // namespace protocols
