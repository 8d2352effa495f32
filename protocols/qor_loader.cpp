/*
 * Splits a stored line in one pass from left to right. SetText keeps the text and calls Podziel,
 * which walks it with a Podzial cursor and appends the fields to pola_. The cursor is a view into
 * tekst_, so that string must not change during the walk.
 */
#include "protocols/qor_loader.h"

#include <string_view>

#include "protocols/pole_w_cudzyslowie.h"

namespace {

using protocols::CzytajPoleWCudzyslowie, protocols::DoKoncaTekstu;

// Tabs and line breaks fall in this range; the blank, 32, does not, so blanks stay in the fields.
bool CzySterujacy(char znak) {
    const auto kod = static_cast<unsigned char>(znak);
    return kod >= 1 && kod <= 31;
}

class Podzial {
  public:
    explicit Podzial(std::string_view tekst) : tekst_(DoKoncaTekstu(tekst)) {}

    bool Koniec() const { return pozycja_ >= tekst_.size(); }
    char Biezacy() const { return tekst_[pozycja_]; }
    void Dalej() { ++pozycja_; }
    void PominSterujace() {
        while (!Koniec() && CzySterujacy(Biezacy()))
            Dalej();
    }
    std::string PoleWCudzyslowie(char cudzyslow, bool& niezamkniety) {
        bool zamkniete = false;
        std::string pole = CzytajPoleWCudzyslowie(tekst_, pozycja_, cudzyslow, &zamkniete);
        niezamkniety = niezamkniety || !zamkniete;
        return pole;
    }
    std::string PoleZwykle(char separator) {
        const std::size_t poczatek = pozycja_;
        while (!Koniec() && !CzySterujacy(Biezacy()) && Biezacy() != separator)
            Dalej();
        return std::string(tekst_.substr(poczatek, pozycja_ - poczatek));
    }

  private:
    std::string_view tekst_;
    std::size_t pozycja_ = 0;
};

}  // namespace

void TQorLoader::SetText(std::string tekst) {
    tekst_ = std::move(tekst);
    Podziel();
}

void TQorLoader::Podziel() {
    pola_.Clear();
    niezamkniety_ = false;
    Podzial podzial(tekst_);
    podzial.PominSterujace();
    // Text that is empty or holds just control characters still gives one empty field.
    if (podzial.Koniec())
        pola_.Add({});
    while (!podzial.Koniec()) {
        pola_.Add(podzial.Biezacy() == cudzyslow_
                      ? podzial.PoleWCudzyslowie(cudzyslow_, niezamkniety_)
                      : podzial.PoleZwykle(separator_));
        podzial.PominSterujace();
        // Text straight after a closing quote, or after a control character, starts a new field
        // without a separator.
        if (podzial.Koniec() || podzial.Biezacy() != separator_)
            continue;
        podzial.Dalej();
        // A separator at the end opens one more empty field: "a;" gives "a" and "".
        if (podzial.Koniec())
            pola_.Add({});
        while (!podzial.Koniec() && CzySterujacy(podzial.Biezacy())) {
            podzial.Dalej();
            if (podzial.Koniec())
                pola_.Add({});
        }
    }
}
