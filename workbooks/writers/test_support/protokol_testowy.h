#pragma once
// Protocol files for the writers' tests, as Windows-1250 text with CR LF lines.

#include <string>
#include <vector>

namespace testsupport {

inline const std::string Kolumny =
    "numerProtokolu;kodPrzedmiotu;nazwaPrzedmiotu;numerAlbumu;numerOsoby;nazwisko;imie;rokStudiow;"
    "standard;"
    "nazwaGrupy;czyZalega;termin;ocena;numerSkaliOcen";

// A protocol file: header lines (key=value) and student record lines in the layout Kolumny.
inline std::string Protokol(const std::vector<std::string>& naglowek,
                            const std::vector<std::string>& wiersze) {
    std::string tekst = "[Naglowek]\r\n";
    for (const std::string& linia : naglowek)
        tekst += linia + "\r\n";
    tekst += "DaneRekordu=" + Kolumny + "\r\n[ListaStudentow]\r\n";
    for (const std::string& wiersz : wiersze)
        tekst += wiersz + "\r\n";
    return tekst;
}

inline const std::vector<std::string> Naglowek{"TypEgzaminu=PIERWSZY TERMIN",
                                               "Rok=2025/2026",
                                               "Semestr=zimowy",
                                               "Wykladowca=dr Jan Kowalski",
                                               "Id_pracownicy=4711",
                                               "DataEgzaminu=2026-01-30",
                                               "RodzajStudiow=stacjonarne",
                                               "FormaStudiow=niestacjonarne"};

}  // namespace testsupport
