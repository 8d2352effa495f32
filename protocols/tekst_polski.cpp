/*
 * Trims, compares and converts Windows-1250 text. Where ASCII rules are not enough, the bytes are
 * turned into Unicode through a converter kept per thread, then compared by ICU case folding or by
 * one Polish collator shared by all threads. Both ICU objects are made on first use, and failing
 * to make one throws std::runtime_error.
 */
#include "protocols/tekst_polski.h"

#include <unicode/coll.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/icu_converter.h"

namespace protocols {

namespace {

// The cast matters where char is signed: byte 0xA3 ("Ł") would be -93, count as blank and be
// trimmed off.
bool CzyBialy(char znak) {
    return static_cast<unsigned char>(znak) <= ' ';
}

char MalaAscii(char znak) {
    return znak >= 'A' && znak <= 'Z' ? static_cast<char>(znak - 'A' + 'a') : znak;
}

// The converter of this thread, opened once: opening one by its name for every text took
// longer than the conversions themselves.
UConverter& KonwerterCp1250() {
    // Kept per thread because a UConverter carries conversion state and must not be used by two
    // threads at once.
    thread_local const platform::IcuConverter konwerter = [] {
        UErrorCode blad = U_ZERO_ERROR;
        platform::IcuConverter nowy(ucnv_open(KodowanieProtokolow, &blad));
        if (U_FAILURE(blad))
            throw std::runtime_error(std::string("ICU: no converter for ") + KodowanieProtokolow +
                                     ": " + u_errorName(blad));
        return nowy;
    }();
    return *konwerter;
}

icu::Collator& KolatorPolski() {
    static const std::unique_ptr<icu::Collator> kolator = [] {
        UErrorCode blad = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> nowy(
            icu::Collator::createInstance(icu::Locale("pl", "PL"), blad));
        if (U_FAILURE(blad))
            throw std::runtime_error(std::string("ICU: no Polish collator: ") + u_errorName(blad));
        // Secondary strength drops case differences but keeps accents, so "a" equals "A" while "a"
        // and "ą" stay apart.
        nowy->setStrength(icu::Collator::SECONDARY);
        return nowy;
    }();
    return *kolator;
}

}  // namespace

bool CzyAscii(std::string_view tekst) {
    return std::all_of(tekst.begin(), tekst.end(),
                       [](char znak) { return static_cast<unsigned char>(znak) < 0x80; });
}

icu::UnicodeString ZCp1250(std::string_view tekst) {
    UErrorCode blad = U_ZERO_ERROR;
    return icu::UnicodeString(tekst.data(), static_cast<int32_t>(tekst.size()), &KonwerterCp1250(),
                              blad);
}

std::string Przytnij(std::string_view tekst) {
    std::size_t poczatek = 0;
    std::size_t koniec = tekst.size();
    while (poczatek < koniec && CzyBialy(tekst[poczatek]))
        ++poczatek;
    // For a text of blanks only, poczatek has already reached koniec, so this loop does not run
    // and the result is empty.
    while (koniec > poczatek && CzyBialy(tekst[koniec - 1]))
        --koniec;
    return std::string(tekst.substr(poczatek, koniec - poczatek));
}

// Between ASCII texts, case folding is that of the letters A to Z.
bool RowneBezWielkosci(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    if (CzyAscii(a) && CzyAscii(b))
        return RowneBezWielkosciAscii(a, b);
    return ZCp1250(a).caseCompare(ZCp1250(b), U_FOLD_CASE_DEFAULT) == 0;
}

bool RowneBezWielkosciAscii(std::string_view a, std::string_view b) {
    // Folding maps one byte to one byte, so texts of different length cannot match; this also
    // keeps b[i] in range.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MalaAscii(a[i]) != MalaAscii(b[i]))
            return false;
    return true;
}

int PorownajPolsku(std::string_view a, std::string_view b) {
    UErrorCode blad = U_ZERO_ERROR;
    const UCollationResult wynik = KolatorPolski().compare(ZCp1250(a), ZCp1250(b), blad);
    if (U_FAILURE(blad))
        throw std::runtime_error(std::string("ICU: collation failed: ") + u_errorName(blad));
    return static_cast<int>(wynik);
}

}  // namespace protocols
