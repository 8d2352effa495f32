/*
 * Walks the rows of list 0 and splits them into workbooks by protocol number and course code.
 * UtworzArkusz sorts the rows and connects, then TZapisArkuszy keeps one open workbook and its
 * key: a row with a new key saves the old workbook and starts the next, and the end of the rows
 * saves the last. The sort is needed because a new protocol is recognised only by a change of key.
 * Failed rows and rejected protocols are counted in pominiete, and an error outside a row ends the
 * run with false.
 */
#include "workbooks/writers/arkusz_ocen.h"

#include <set>
#include <utility>

#include "workbooks/office/user_locale.h"
#include "workbooks/writers/nazwy_plikow.h"
#include "workbooks/writers/raporty.h"
#include "workbooks/writers/zapis_arkusza.h"

namespace {

using writers::OpisBledu, writers::OtworzMakra, writers::PlikZapisanyDlaInnego,
    writers::PowodOdmowyZapisu, writers::TNumerNieDoNazwy, writers::TOtwartyArkusz,
    writers::UkryjKolumnySum, writers::UtworzZSzablonu, writers::ZakonczArkusz,
    writers::ZapiszNaglowek, writers::ZapiszStopke, writers::ZapiszWierszLubZglos,
    writers::ZapiszWierszStudenta, writers::ZglosBladKrytyczny, writers::ZglosNiezapisanyArkusz;

using TKluczProtokolu = std::pair<std::string, std::string>;
// Marks that no protocol is open, so the next row starts a workbook without trying to save one.
const TKluczProtokolu BrakProtokolu{"-1", "-1"};

class TZapisArkuszy {
  public:
    TZapisArkuszy(TListaProtokolow& lista, office::Application& excel, int& pominiete)
        : lista_(lista), protokol_(*lista.Protokol(0)), excel_(excel), pominiete_(pominiete) {}

    void ZapiszWszystkie() {
        OtworzMakra(excel_, lista_.Katalog);
        const int liczba = protokol_.Studenci.Count();
        for (int r = 0; r < liczba; ++r) {
            if (!ZapiszWierszLubZglos(lista_, protokol_.NazwaPliku, r + 1,
                                      [&] { ZapiszWiersz(r); }))
                ++pominiete_;
            // No later row will trigger the last save, so it is made here, outside
            // ZapiszWierszLubZglos: a failure goes up to UtworzArkusz and ends the run.
            if (r == liczba - 1)
                Zakoncz(r);
        }
    }

  private:
    TKluczProtokolu Klucz(int r) const {
        return {protokol_.PobierzPole(r, "numerProtokolu"),
                protokol_.PobierzPole(r, "kodPrzedmiotu")};
    }

    void ZapiszWiersz(int r) {
        if (Klucz(r) != klucz_) {
            if (klucz_ != BrakProtokolu)
                Zakoncz(r - 1);
            arkusz_ = UtworzZSzablonu(excel_, lista_.Katalog);
            klucz_ = Klucz(r);
            ZapiszNaglowek(excel_, arkusz_, protokol_, klucz_.first, nullptr);
            ZapiszStopke(lista_, arkusz_, klucz_.first, klucz_.second);
            UkryjKolumnySum(arkusz_, protokol_);
            arkusz_.n = -1;
        }
        if (!arkusz_.Arkusz)
            throw office::Error("no workbook is open for the row");
        ZapiszWierszStudenta(arkusz_, protokol_, r, lokalizacja_, true);
    }

    // Saves the open workbook under the file of row r. A protocol whose number
    // cannot name a file, or whose file another protocol of this run was saved
    // in, is discarded and reported instead (the first one saved is kept). A
    // workbook that fails to be saved is given up, so that it never ends up in
    // the file of the protocol that follows.
    void Zakoncz(int r) {
        if (!arkusz_.Skoroszyt)
            throw office::Error("no workbook is open to be saved");
        std::string plik;
        try {
            plik = NazwaArkusza(lista_, r);
        } catch (const TNumerNieDoNazwy& blad) {
            // plik is still empty here; the workbook is closed unsaved, so no name is needed.
            Odrzuc(plik, blad.what());
            return;
        }
        if (const std::string odmowa = PowodOdmowyZapisu(lista_, plik); !odmowa.empty()) {
            Odrzuc(plik, odmowa);
            return;
        }
        // Two courses with the same number, 9 with FIZ and 9 with MAT, both name egz_9.xls; the
        // second insert fails and that protocol is rejected.
        if (!zapisane_.insert(plik).second) {
            Odrzuc(plik, PlikZapisanyDlaInnego(lista_, plik));
            return;
        }
        try {
            ZakonczArkusz(excel_, arkusz_, protokol_, plik);
        } catch (...) {
            // The name is freed, so a later protocol with the same file can still be saved.
            zapisane_.erase(plik);
            try {
                Porzuc(plik);
            } catch (...) {
                // The saving error is the one that counts.
            }
            throw;
        }
    }

    void Odrzuc(const std::string& plik, const std::string& powod) {
        ++pominiete_;
        // Has to precede Porzuc, which resets klucz_.
        ZglosNiezapisanyArkusz(lista_, klucz_.first, klucz_.second, powod);
        Porzuc(plik);
    }

    // Closes the open workbook without saving it; no protocol is open afterwards.
    void Porzuc(const std::string& plik) {
        // The state is cleared before close is called, so a throw there cannot leave the abandoned
        // workbook as the open one.
        const std::unique_ptr<office::Workbook> skoroszyt = std::move(arkusz_.Skoroszyt);
        arkusz_ = TOtwartyArkusz();
        klucz_ = BrakProtokolu;
        skoroszyt->close(false, plik);
    }

    TListaProtokolow& lista_;
    TProtokol& protokol_;
    office::Application& excel_;
    int& pominiete_;
    const office::Locale lokalizacja_ = office::userDefaultLocale();
    TKluczProtokolu klucz_ = BrakProtokolu;
    TOtwartyArkusz arkusz_;
    std::set<std::string> zapisane_;
};

}  // namespace

bool UtworzArkusz(TListaProtokolow& lista, office::Connector& polaczenie, int& pominiete) {
    lista.Protokol(0)->Studenci.Posortuj();
    try {
        const std::unique_ptr<office::Application> excel = polaczenie.connect();
        excel->setDisplayAlerts(false);
        TZapisArkuszy(lista, *excel, pominiete).ZapiszWszystkie();
    } catch (...) {
        ZglosBladKrytyczny(lista, OpisBledu(std::current_exception()));
        return false;
    }
    return true;
}
