#pragma once
// The steps of writing one grade-sheet workbook, shared by the grade sheets and the annex.

#include <memory>
#include <string>

#include "protocols/lista_protokolow.h"
#include "protocols/protokol.h"
#include "workbooks/office/office.h"

namespace writers {

// The workbook being written: its sheet, layout and student count.
struct TOtwartyArkusz {
    std::unique_ptr<office::Workbook> Skoroszyt;
    std::unique_ptr<office::Worksheet> Arkusz;
    bool KolumnaTerminu = false;
    int n = -1;  // the last student written, from 0
};

inline constexpr const char* PlikSzablonuMakr = "formXLS.xls";
inline constexpr const char* PlikSzablonuWygladu = "protXLS_.xlt";

// Opens the macro workbook of the tool directory.
void OtworzMakra(office::Application& excel, const std::string& katalog);

// A new workbook from the template of the tool directory, with its sheet "Arkusz1".
TOtwartyArkusz UtworzZSzablonu(office::Application& excel, const std::string& katalog);

// The header cells, the header macro and the column letters (set on the
// protocol from the attempt-column flag read back from A3). B4 receives
// numerB4; B5, when given, is written with the header.
void ZapiszNaglowek(office::Application& excel, TOtwartyArkusz& arkusz, TProtokol& protokol,
                    const std::string& numerB4, const std::string* przedmiotB5);

// The footer of every printed page names the protocol number and the course code, shortened
// with "…" (and a warning) to what it holds beside the page number and the signature line.
void ZapiszStopke(TListaProtokolow& lista, TOtwartyArkusz& arkusz, const std::string& numer,
                  const std::string& kodPrzedmiotu);

// Hides the check-term and running-sum columns of the protocol.
void UkryjKolumnySum(TOtwartyArkusz& arkusz, const TProtokol& protokol);

// Course code, no-break space and course name of a row, as B5 shows them.
std::string PrzedmiotWiersza(const TProtokol& protokol, int wiersz);

// Counts the student and writes row r of the protocol at sheet row n + 10.
// B5 is rewritten from the row when zPrzedmiotem is set.
void ZapiszWierszStudenta(TOtwartyArkusz& arkusz, const TProtokol& protokol, int r,
                          const office::Locale& lokalizacja, bool zPrzedmiotem);

// The control total, the rows of the course and the lecturer as high as their wrapped texts,
// the border macro, and saving under the file name.
void ZakonczArkusz(office::Application& excel, TOtwartyArkusz& arkusz, const TProtokol& protokol,
                   const std::string& plik);

}  // namespace writers
