#pragma once
// File names of the grade-sheet workbooks and of the annex.

#include <stdexcept>
#include <string>

#include "protocols/lista_protokolow.h"

namespace writers {

// A protocol number that cannot be part of a file name (it holds "/" or a NUL);
// the message is in the output charset.
class TNumerNieDoNazwy : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The file name with its extension (from the last "." of the file-name part)
// replaced by the ending, or the ending appended, expanded to a full path.
std::string ZamienRozszerzenie(const std::string& nazwaPliku, const std::string& koncowka);

}  // namespace writers

// The grade-sheet file of the protocol number of row wiersz: egz.txt with 1234 gives egz_1234.xls.
// The number (Windows-1250) enters the name in the charset of the list's output.
// Throws writers::TNumerNieDoNazwy, as NazwaAneksu does.
std::string NazwaArkusza(const TListaProtokolow& lista, int wiersz);

// The annex file of the first non-empty protocol number: egz.txt with 1234 gives
// egz_1234_aneks.xls.
std::string NazwaAneksu(const TListaProtokolow& lista);
