/*
 * Converts Unicode text to a named charset through ICU and tests bytes for UTF-8. WKodowaniu does
 * the encoding; Utf8DoCp1250 decodes UTF-8, encodes through it and converts the result back to see
 * whether anything was lost. Each conversion opens its own converter, so calls share no state.
 */
#include "protocols/kodowanie.h"

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <limits>
#include <stdexcept>

#include "platform/icu_converter.h"
#include "protocols/tekst_polski.h"

namespace protocols {

namespace {

using Konwerter = platform::IcuConverter;

// Gives null for a charset ICU cannot open, which ZnaneKodowanie reports as false and WKodowaniu
// turns into an exception.
Konwerter OtworzKonwerter(const std::string& kodowanie) {
    UErrorCode blad = U_ZERO_ERROR;
    Konwerter konwerter(ucnv_open(kodowanie.c_str(), &blad));
    if (U_FAILURE(blad))
        return nullptr;
    blad = U_ZERO_ERROR;
    ucnv_setSubstChars(konwerter.get(), "?", 1, &blad);
    return konwerter;
}

}  // namespace

bool ZnaneKodowanie(const std::string& kodowanie) {
    return OtworzKonwerter(kodowanie) != nullptr;
}

std::string WKodowaniu(const icu::UnicodeString& tekst, const std::string& kodowanie) {
    Konwerter konwerter = OtworzKonwerter(kodowanie);
    if (!konwerter)
        throw std::runtime_error("ICU: unknown charset " + kodowanie);
    UErrorCode blad = U_ZERO_ERROR;
    const int32_t dlugosc =
        ucnv_fromUChars(konwerter.get(), nullptr, 0, tekst.getBuffer(), tekst.length(), &blad);
    std::string wynik(static_cast<std::size_t>(dlugosc), '\0');
    // The measuring call, given no buffer, leaves a buffer overflow error in blad; ICU would do
    // nothing in the second call unless it is cleared.
    blad = U_ZERO_ERROR;
    ucnv_fromUChars(konwerter.get(), wynik.data(), dlugosc, tekst.getBuffer(), tekst.length(),
                    &blad);
    if (U_FAILURE(blad))
        throw std::runtime_error("ICU: conversion to " + kodowanie +
                                 " failed: " + u_errorName(blad));
    return wynik;
}

bool MaZnacznikUtf8(std::string_view tekst) {
    return tekst.substr(0, ZnacznikUtf8.size()) == ZnacznikUtf8;
}

bool WygladaNaUtf8(std::string_view tekst) {
    if (tekst.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        return false;
    const auto* bajty = reinterpret_cast<const uint8_t*>(tekst.data());
    const auto dlugosc = static_cast<int32_t>(tekst.size());
    bool wielobajtowy = false;
    for (int32_t i = 0; i < dlugosc;) {
        UChar32 znak = 0;
        // U8_NEXT moves i past the whole sequence and gives a negative znak for an ill-formed one.
        U8_NEXT(bajty, i, dlugosc, znak);
        if (znak < 0)
            return false;
        wielobajtowy = wielobajtowy || znak >= 0x80;
    }
    return wielobajtowy;
}

std::string Utf8DoCp1250(std::string_view utf8, bool& zastapione) {
    const icu::UnicodeString tekst = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::string wynik = WKodowaniu(tekst, KodowanieProtokolow);
    // A replaced character comes back as "?" and differs from the original, while a "?" already in
    // the text compares equal.
    zastapione = ZCp1250(wynik) != tekst;
    return wynik;
}

}  // namespace protocols
