/*
 * Keeps protocol lines in a vector and finds them by index, by text or by the name before an
 * equals sign. Indexed access goes through SprawdzIndeks first, so a bad index throws
 * std::out_of_range and leaves the list unchanged.
 */
#include "protocols/lista_napisow.h"

#include <stdexcept>

#include "protocols/tekst_polski.h"
#include "protocols/tekst_przecinkowy.h"

namespace protocols {

void TListaNapisow::SprawdzIndeks(int indeks) const {
    if (indeks < 0 || indeks >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(indeks) + ")");
}

const std::string& TListaNapisow::Strings(int indeks) const {
    SprawdzIndeks(indeks);
    return linie_[static_cast<std::size_t>(indeks)];
}

void TListaNapisow::Put(int indeks, std::string linia) {
    SprawdzIndeks(indeks);
    linie_[static_cast<std::size_t>(indeks)] = std::move(linia);
}

int TListaNapisow::Add(std::string linia) {
    linie_.push_back(std::move(linia));
    return Count() - 1;
}

void TListaNapisow::Delete(int indeks) {
    SprawdzIndeks(indeks);
    linie_.erase(linie_.begin() + indeks);
}

int TListaNapisow::IndexOf(std::string_view tekst) const {
    for (int i = 0; i < Count(); ++i)
        if (RowneBezWielkosci(linie_[static_cast<std::size_t>(i)], tekst))
            return i;
    return -1;
}

// For the line "a=b=c" the name "A" gives "b=c", since only the first "=" divides. Lines without
// "=" are passed over, and a matching line with nothing after "=" gives the same empty text as no
// match.
std::string TListaNapisow::Values(std::string_view nazwa) const {
    for (const std::string& linia : linie_) {
        const std::size_t rownasie = linia.find('=');
        if (rownasie != std::string::npos &&
            RowneBezWielkosci(std::string_view(linia).substr(0, rownasie), nazwa))
            return linia.substr(rownasie + 1);
    }
    return {};
}

std::string TListaNapisow::CommaText() const {
    return ZapiszTekstPrzecinkowy(linie_);
}

}  // namespace protocols
