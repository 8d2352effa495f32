#pragma once
// The grade-sheet workbooks: one per protocol of the protocol file.

#include "protocols/lista_protokolow.h"
#include "workbooks/office/office.h"

// Sorts the protocol's rows and writes one workbook per protocol (a run of rows
// with the same protocol number and course code) next to the protocol file.
// False when an error ended the writing ("Wystąpił błąd krytyczny!" written).
// Rows that could not be written, and protocols whose number cannot name a
// file or whose file another protocol of the run already wrote, are reported
// and counted in pominiete.
bool UtworzArkusz(TListaProtokolow& lista, office::Connector& polaczenie, int& pominiete);
