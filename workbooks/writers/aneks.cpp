/*
 * Writes the rows of the additional lists into one annex workbook. List 0, the protocol, gives the
 * heading, the footer and the column settings, and the lists from 1 on give the rows. UtworzAneks
 * names the file, connects and runs ZapiszListy, which fills the sheet and calls Zakoncz after the
 * last list. A failed row is counted and skipped, while an exception from another step ends the
 * run with false.
 */
#include "workbooks/writers/aneks.h"

#include "workbooks/office/user_locale.h"
#include "workbooks/writers/nazwy_plikow.h"
#include "workbooks/writers/raporty.h"
#include "workbooks/writers/zapis_arkusza.h"

namespace {

using writers::OpisBledu, writers::OtworzMakra, writers::PowodOdmowyZapisu,
    writers::PrzedmiotWiersza, writers::TOtwartyArkusz, writers::UkryjKolumnySum,
    writers::UtworzZSzablonu, writers::ZakonczArkusz, writers::ZapiszNaglowek,
    writers::ZapiszStopke, writers::ZapiszWierszLubZglos, writers::ZapiszWierszStudenta,
    writers::ZglosBladKrytyczny, writers::ZglosNiezapisanyArkusz;

// Saves the annex, unless a link, device, FIFO, directory or socket stands at its file name.
void Zakoncz(TListaProtokolow& lista, office::Application& excel, TOtwartyArkusz& arkusz,
             const std::string& plik, int& pominiete) {
    TProtokol& protokol = *lista.Protokol(0);
    if (const std::string odmowa = PowodOdmowyZapisu(lista, plik); !odmowa.empty()) {
        // A refused annex adds one to the count, whatever number of rows it held.
        ++pominiete;
        ZglosNiezapisanyArkusz(lista, protokol.PobierzPole(0, "numerProtokolu") + "/A",
                               protokol.PobierzPole(0, "kodPrzedmiotu"), odmowa);
        arkusz.Skoroszyt->close(false, plik);
        return;
    }
    ZakonczArkusz(excel, arkusz, protokol, plik);
}

void ZapiszListy(TListaProtokolow& lista, office::Application& excel, const std::string& plik,
                 int& pominiete) {
    TProtokol& protokol = *lista.Protokol(0);
    const office::Locale lokalizacja = office::userDefaultLocale();
    OtworzMakra(excel, lista.Katalog);
    TOtwartyArkusz arkusz = UtworzZSzablonu(excel, lista.Katalog);
    const std::string przedmiot = PrzedmiotWiersza(protokol, 0);
    const std::string numer = protokol.PobierzPole(0, "numerProtokolu") + "/A";
    ZapiszNaglowek(excel, arkusz, protokol, numer, &przedmiot);
    ZapiszStopke(lista, arkusz, numer, protokol.PobierzPole(0, "kodPrzedmiotu"));
    arkusz.n = -1;
    for (int m = 1; m < lista.Count(); ++m) {
        TProtokol& lista_m = *lista.Protokol(m);
        // The list takes over the protocol's columns before UkryjKolumnySum and the row writer are
        // given it.
        lista_m.KolumnaKontrolna = protokol.KolumnaKontrolna;
        lista_m.KolumnaSumy = protokol.KolumnaSumy;
        lista_m.Studenci.Posortuj();
        UkryjKolumnySum(arkusz, lista_m);
        for (int r = 0; r < lista_m.Studenci.Count(); ++r) {
            // r counts from 0 after the sort, so the reported number is the place in this list's
            // sorted order, from 1 again in each list.
            if (!ZapiszWierszLubZglos(lista, lista_m.NazwaPliku, r + 1, [&] {
                    ZapiszWierszStudenta(arkusz, lista_m, r, lokalizacja, false);
                }))
                ++pominiete;
        }
        // Outside the row loop, so the annex is saved even when the last list has no rows.
        if (m == lista.Count() - 1)
            Zakoncz(lista, excel, arkusz, plik, pominiete);
    }
}

}  // namespace

bool UtworzAneks(TListaProtokolow& lista, office::Connector& polaczenie, int& pominiete) {
    try {
        // Naming the file first lets a failure there end the run before the office is connected.
        const std::string plik = NazwaAneksu(lista);
        const std::unique_ptr<office::Application> excel = polaczenie.connect();
        excel->setDisplayAlerts(false);
        ZapiszListy(lista, *excel, plik, pominiete);
    } catch (...) {
        ZglosBladKrytyczny(lista, OpisBledu(std::current_exception()));
        return false;
    }
    return true;
}
