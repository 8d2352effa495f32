#pragma once
// The annex workbook: the students of the additional lists who are not in the protocol.

#include "protocols/lista_protokolow.h"
#include "workbooks/office/office.h"

// Writes every list's remaining rows, each list sorted by itself, into one
// workbook next to the protocol file. False when an error ended the writing;
// rows that could not be written are reported and counted in pominiete.
bool UtworzAneks(TListaProtokolow& lista, office::Connector& polaczenie, int& pominiete);
