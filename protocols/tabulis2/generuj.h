#pragma once
// The production step and the loader hand-off of tabulis2.

#include <string>

#include "protocols/lista_protokolow.h"
#include "workbooks/office/office.h"

namespace tabulis2 {

inline constexpr const char* PlikLoadera = "tabulis_load.exe";

}  // namespace tabulis2

// Conflict checks, then the grade sheets and, with additional lists, the
// annex. False when a conflict was reported, a writer failed, or a student
// row or a protocol's workbook was left out.
bool Generuj(TListaProtokolow& lista, office::Connector& excel);

// Starts the loader of the tool directory with the protocol file, the grade
// sheet of the first row, the user identifier and that row's protocol number,
// in a session of its own and without waiting: 0, or 3 when it is missing or
// cannot be started.
int UruchomLoader(TListaProtokolow& lista, const std::string& idUzytkownika);
