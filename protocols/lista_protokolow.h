#pragma once
// The protocol and the additional student lists of one run, with the conflict checks.

#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocols/definicje.h"
#include "protocols/protokol.h"
#include "protocols/wyjscie.h"

class TListaProtokolow : public TLista<TProtokol> {
  public:
    // Reports go to the given output (standard output in the user's charset by default),
    // warnings to theirs (standard error in the charset of the reports by default).
    explicit TListaProtokolow(protocols::TWyjscie wyjscie = protocols::TWyjscie())
        : TListaProtokolow(wyjscie, protocols::TWyjscie(std::cerr, wyjscie.Kodowanie())) {}
    TListaProtokolow(protocols::TWyjscie wyjscie, protocols::TWyjscie ostrzezenia)
        : Wyjscie(std::move(wyjscie)), Ostrzezenia(std::move(ostrzezenia)) {}

    // Appends a protocol read from the named file; the protocol must not be null.
    int Dodaj(std::string nazwaPliku, std::unique_ptr<TProtokol> protokol);
    void UstawKatalog(const std::string& katalog) { Katalog = katalog; }
    // The protocol of an entry; null for an invalid index.
    TProtokol* Protokol(int indeks) const { return Obiekt(indeks); }
    // The number of entries that carry protocol numbers.
    int LiczbaProtokolow() const;
    // Duplicates inside the protocol, lists against lists, and grades of the
    // protocol against the lists; true when a conflict was reported.
    bool SprawdzKonflikty();

    // The three checks, each true when it reported a conflict.
    bool SprawdzProtokol();
    bool SprawdzListy();
    bool SprawdzOceny();

    std::string Katalog;  // the tool's own directory, ending with "/"
    protocols::TWyjscie Wyjscie;
    protocols::TWyjscie Ostrzezenia;

  private:
    void Zglos(std::string_view wzorCp1250, const std::vector<std::string>& argumenty);
};
