/*
 * Turns a list of fields into one line of comma text and back. Writing quotes a field when its
 * content would otherwise be split or altered on reading. Reading moves a single position through
 * the text, taking a quoted or a plain field at each turn and then the blanks and the comma behind
 * it. A last empty field among several is lost on the way back.
 */
#include "protocols/tekst_przecinkowy.h"

#include "protocols/pole_w_cudzyslowie.h"

namespace protocols {

namespace {

constexpr char Cudzyslow = '"';
constexpr char Przecinek = ',';

// The unsigned code keeps Windows-1250 letters from counting as blanks; code 0 is not a blank here
// either.
bool CzyOdstep(char znak) {
    const auto kod = static_cast<unsigned char>(znak);
    return kod >= 1 && kod <= ' ';
}

bool WymagaCudzyslowu(const std::string& pole) {
    for (const char znak : pole)
        if (CzyOdstep(znak) || znak == Cudzyslow || znak == Przecinek)
            return true;
    return false;
}

std::string WCudzyslowie(const std::string& pole) {
    std::string wynik(1, Cudzyslow);
    for (const char znak : pole) {
        if (znak == Cudzyslow)
            wynik += Cudzyslow;
        wynik += znak;
    }
    wynik += Cudzyslow;
    return wynik;
}

void PominOdstepy(std::string_view tekst, std::size_t& pozycja) {
    while (pozycja < tekst.size() && CzyOdstep(tekst[pozycja]))
        ++pozycja;
}

}  // namespace

std::string ZapiszTekstPrzecinkowy(const std::vector<std::string>& pola) {
    // Written plainly, a single empty field would give an empty text, which reads back as no
    // fields at all.
    if (pola.size() == 1 && pola.front().empty())
        return std::string(2, Cudzyslow);
    std::string wynik;
    for (std::size_t i = 0; i < pola.size(); ++i) {
        if (i > 0)
            wynik += Przecinek;
        wynik += WymagaCudzyslowu(pola[i]) ? WCudzyslowie(pola[i]) : pola[i];
    }
    return wynik;
}

std::vector<std::string> CzytajTekstPrzecinkowy(std::string_view calyTekst, std::size_t najwyzej) {
    const std::string_view tekst = DoKoncaTekstu(calyTekst);
    std::vector<std::string> pola;
    std::size_t pozycja = 0;
    PominOdstepy(tekst, pozycja);
    // For "a," the comma is consumed after "a", the position is at the end and the loop stops, so
    // no empty field is added.
    while (pozycja < tekst.size() && pola.size() < najwyzej) {
        if (tekst[pozycja] == Cudzyslow) {
            pola.push_back(CzytajPoleWCudzyslowie(tekst, pozycja, Cudzyslow));
        } else {
            const std::size_t poczatek = pozycja;
            // At a comma this loop ends at once and gives an empty field; the comma step below
            // then moves on, so ",a" reads as "" and "a".
            while (pozycja < tekst.size() && !CzyOdstep(tekst[pozycja]) &&
                   tekst[pozycja] != Przecinek)
                ++pozycja;
            pola.emplace_back(tekst.substr(poczatek, pozycja - poczatek));
        }
        PominOdstepy(tekst, pozycja);
        // The comma is optional: "a b" has none after the first field, and the next turn simply
        // reads "b" as a second one.
        if (pozycja < tekst.size() && tekst[pozycja] == Przecinek) {
            ++pozycja;
            PominOdstepy(tekst, pozycja);
        }
    }
    return pola;
}

}  // namespace protocols
