/*
 * Builds the Polish messages of the workbook writers: some functions send a finished line to the
 * list's Wyjscie, or to Ostrzezenia for a shortened footer, while others only return a reason
 * text. The templates are Windows-1250 literals that Przekoduj converts for the target stream
 * before Sformatuj fills them, so an argument inserted as it stands must already be in that
 * stream's charset. ZapiszWierszLubZglos runs the write of one row and turns a failure into a
 * report worded by OpisBledu.
 */
#include "workbooks/writers/raporty.h"

#include <optional>

#include "platform/output_name.h"
#include "protocols/wyjscie.h"
#include "workbooks/office/office.h"

namespace writers {

void ZglosBladKrytyczny(TListaProtokolow& lista, const std::string& opis) {
    // The literal breaks after \xB9 because a hexadecimal escape takes in the hex digits that
    // follow it: with the d attached it would read as \xB9d, too large for a char. The other
    // breaks right after an escape have the same reason.
    lista.Wyjscie.Linia(protocols::Sformatuj(lista.Wyjscie.Przekoduj("Wyst\xB9pi\xB3 b\xB3\xB9"
                                                                     "d krytyczny!\r%s"),
                                             {opis}));
}

void ZglosPominietyWiersz(TListaProtokolow& lista, const std::string& plik, int pozycja,
                          const std::string& opis) {
    lista.Wyjscie.Linia(
        protocols::Sformatuj(lista.Wyjscie.Przekoduj("Nie zapisano wiersza: %s(lp: %d): %s"),
                             {plik, std::to_string(pozycja), opis}));
}

void OstrzezOSkroconejStopce(TListaProtokolow& lista, const std::string& numer,
                             const std::string& stopka) {
    protocols::TWyjscie& ostrzezenia = lista.Ostrzezenia;
    // The line opens with the file name of protocol 0, whichever protocol the footer belongs to,
    // so the list must not be empty.
    ostrzezenia.Linia(protocols::Sformatuj(
        ostrzezenia.Przekoduj("%s: ostrze\xBF"
                              "enie: stopka arkusza protoko\xB3u %s skr\xF3"
                              "cona do \"%s\": ca\xB3"
                              "a nie zmie\x9C"
                              "ci\xB3"
                              "aby si\xEA obok numeru strony i miejsca na podpis; pe\xB3ny kod "
                              "przedmiotu jest w kom\xF3rce B5"),
        {lista.Protokol(0)->NazwaPliku, ostrzezenia.Przekoduj(numer),
         ostrzezenia.Przekoduj(stopka)}));
}

bool ZapiszWierszLubZglos(TListaProtokolow& lista, const std::string& plik, int pozycja,
                          const std::function<void()>& zapis) {
    try {
        zapis();
        return true;
    } catch (const office::EngineLost&) {
        // This handler must stay before catch (...), which would otherwise report a lost engine as
        // one skipped row and let the caller go on to the next.
        throw;
    } catch (...) {
        ZglosPominietyWiersz(lista, plik, pozycja, OpisBledu(std::current_exception()));
        return false;
    }
}

void ZglosNiezapisanyArkusz(TListaProtokolow& lista, const std::string& numer,
                            const std::string& kodPrzedmiotu, const std::string& powod) {
    lista.Wyjscie.Linia(protocols::Sformatuj(
        lista.Wyjscie.Przekoduj("Nie zapisano arkusza protoko\xB3u %s(%s): %s"),
        {lista.Wyjscie.Przekoduj(numer), lista.Wyjscie.Przekoduj(kodPrzedmiotu), powod}));
}

std::string PlikZapisanyDlaInnego(const TListaProtokolow& lista, const std::string& plik) {
    return protocols::Sformatuj(
        lista.Wyjscie.Przekoduj("plik \"%s\" zapisano ju\xBF dla innego protoko\xB3u"), {plik});
}

namespace {

// What stands at a name that a workbook may not replace, in Windows-1250 Polish.
const char* NazwaRodzaju(platform::EntryKind rodzaj) {
    switch (rodzaj) {
        case platform::EntryKind::characterDevice:
            return "urz\xB9"
                   "dzenie znakowe";
        case platform::EntryKind::blockDevice:
            return "urz\xB9"
                   "dzenie blokowe";
        case platform::EntryKind::fifo:
            return "potok nazwany (FIFO)";
        case platform::EntryKind::directory:
            return "katalog";
        default:  // a socket, the last kind that is refused
            return "gniazdo";
    }
}

}  // namespace

std::string PowodOdmowyZapisu(const TListaProtokolow& lista, const std::string& plik) {
    using platform::EntryKind;
    const std::optional<EntryKind> rodzaj =
        platform::refusedOutputName(plik, platform::LinkAtName::refuse);
    if (!rodzaj)
        return {};
    // Links are answered here because NazwaRodzaju has no word for them and its default would call
    // them a socket.
    if (*rodzaj == EntryKind::symbolicLink)
        return protocols::Sformatuj(
            lista.Wyjscie.Przekoduj(
                "plik \"%s\" jest dowi\xB9zaniem symbolicznym; nie zapisano przez nie"),
            {plik});
    return protocols::Sformatuj(
        lista.Wyjscie.Przekoduj(
            "pod nazw\xB9 \"%s\" jest %s, a nie zwyk\xB3y plik; nic tam nie zapisano"),
        {plik, lista.Wyjscie.Przekoduj(NazwaRodzaju(*rodzaj))});
}

std::string OpisBledu(std::exception_ptr blad) {
    try {
        // Rethrowing gives access to the object behind the pointer, which must not be null; a
        // thrown value not derived from std::exception has no message and becomes "?".
        std::rethrow_exception(blad);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "?";
    }
}

}  // namespace writers
