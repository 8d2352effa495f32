// The command line of sheetscore.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recognisers/common/language.h"

namespace sheetscore {

inline constexpr const char* usage =
    "Użycie: sheetscore --key klucz.txt [--map karty.csv ...] [--corrections poprawki.txt]\n"
    "                  [--absent OCENA] [--variant-number N] [--out KATALOG]\n"
    "                  [--english] [--copies-pdf]\n"
    "Liczy punkty i oceny kart z records.txt (w katalogu roboczym) według klucza odpowiedzi\n"
    "i zapisuje KATALOG/wyniki.csv, KATALOG/wyniki.xlsx i KATALOG/oceny.txt (domyślnie\n"
    "KATALOG = wyniki); potem: tabulis2 protokol.txt wyniki/oceny.txt. Raport egzaminu:\n"
    "KATALOG/raport/index.html (analiza pytań), pytania.csv, egzamin.csv i karty studentów\n"
    "z naniesionym kluczem w KATALOG/raport/karty/.\n"
    "  --key F             klucz odpowiedzi, progi ocen i zasady punktacji\n"
    "  --map F             mapa kart (sheetform forms ... --students); można podać kilka razy\n"
    "  --corrections F     poprawki z przeglądu (domyślnie poprawki.txt, gdy istnieje)\n"
    "  --absent OCENA      ocena studentów mapy bez karty, np. nieobecny (domyślnie brak)\n"
    "  --variant-number N  bez mapy: która liczba karty (1-4) podaje wariant (domyślnie 0)\n"
    "  --out KATALOG       katalog wyników (domyślnie wyniki)\n"
    "  --english           wszystko po angielsku: podsumowanie, postęp, ostrzeżenia, błędy,\n"
    "                      raport i karty\n"
    "  --copies-pdf        także KATALOG/raport/kopie.pdf: wszystkie karty z kluczem, po jednej\n"
    "                      na stronę A4, w kolejności wyników (protokołu)\n"
    "Kody wyjścia: 0 gotowe, 1 nie da się użyć klucza, mapy, poprawek albo records.txt,\n"
    "2 błędny wiersz polecenia, 3 nie udało się zapisać wyników (poprzednie zostają).\n"
    "In English: add --english (the summary, progress, warnings, errors, report and marked\n"
    "sheets are then in English); this help in English: sheetscore --help --english.\n";

inline constexpr const char* englishUsage =
    "Usage: sheetscore --key klucz.txt [--map karty.csv ...] [--corrections poprawki.txt]\n"
    "                  [--absent GRADE] [--variant-number N] [--out DIR]\n"
    "                  [--english] [--copies-pdf]\n"
    "Scores the sheets of records.txt (in the working directory) against the answer key and\n"
    "writes DIR/wyniki.csv, DIR/wyniki.xlsx and DIR/oceny.txt (by default DIR = wyniki); then:\n"
    "tabulis2 protokol.txt wyniki/oceny.txt. The exam's report: DIR/raport/index.html (the\n"
    "question analysis), pytania.csv, egzamin.csv and the students' sheets with the key drawn\n"
    "on them in DIR/raport/karty/.\n"
    "  --key F             the answer key, grade thresholds and scoring rules\n"
    "  --map F             a sheet map (sheetform forms ... --students); may be given again\n"
    "  --corrections F     the review's corrections (by default poprawki.txt when it exists)\n"
    "  --absent GRADE      the grade of a student of the map without a sheet, e.g. nieobecny\n"
    "                      (by default none)\n"
    "  --variant-number N  without a map: which sheet number (1-4) gives the variant (by\n"
    "                      default variant 0)\n"
    "  --out DIR           the results directory (by default wyniki)\n"
    "  --english           everything in English: the summary, progress, warnings, errors,\n"
    "                      the report and the marked sheets\n"
    "  --copies-pdf        also DIR/raport/kopie.pdf: every marked sheet on an A4 page of its\n"
    "                      own, in the order of the results (the protocol's)\n"
    "Exit statuses: 0 done, 1 the key, a map, the corrections or records.txt cannot be used,\n"
    "2 a wrong command line, 3 the results could not be written (the earlier ones stay).\n";

// Whether the arguments ask for the help in English: --help and --english, in either order.
bool asksForEnglishHelp(const std::vector<std::string>& arguments);

struct Options {
    std::string key;
    std::vector<std::string> maps;
    std::optional<std::string> corrections;  // given on the command line
    std::optional<std::string> absentGrade;
    int variantNumber = 0;
    std::string out = "wyniki";
    bool english = false;    // everything for people in English
    bool copiesPdf = false;  // the marked sheets also in one PDF
    bool report = true;      // the report at all (left out only to time the rest)

    recognisers::Language language() const {
        return english ? recognisers::Language::english : recognisers::Language::polish;
    }
};

// Throws scoring::UnusableSetting (a std::invalid_argument, what() in Polish) with the reason
// for a command line that cannot be used.
Options parseOptions(const std::vector<std::string>& arguments);

// English when the arguments ask for it (--english), so that even a command line that cannot be
// used is answered in the language asked for.
recognisers::Language languageAskedFor(const std::vector<std::string>& arguments);

}  // namespace sheetscore
