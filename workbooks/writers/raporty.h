#pragma once
// The messages of the workbook writers on the protocol list's output.

#include <exception>
#include <functional>
#include <string>

#include "protocols/lista_protokolow.h"

namespace writers {

// "Wystąpił błąd krytyczny!\r%s": an error that ended the writing.
void ZglosBladKrytyczny(TListaProtokolow& lista, const std::string& opis);

// A student row left out of its workbook: the file it comes from, its position (from 1) and the
// error.
void ZglosPominietyWiersz(TListaProtokolow& lista, const std::string& plik, int pozycja,
                          const std::string& opis);

// A protocol whose workbook was not saved, with the reason (in the output charset).
void ZglosNiezapisanyArkusz(TListaProtokolow& lista, const std::string& numer,
                            const std::string& kodPrzedmiotu, const std::string& powod);

// A warning that the footer of a protocol's workbook holds only the beginning of its text, the
// part shown.
void OstrzezOSkroconejStopce(TListaProtokolow& lista, const std::string& numer,
                             const std::string& stopka);

// Writes one student row through `zapis`. A row that fails is reported as left out and false is
// returned; a lost office engine is passed on, since it ends the whole writing.
bool ZapiszWierszLubZglos(TListaProtokolow& lista, const std::string& plik, int pozycja,
                          const std::function<void()>& zapis);

// The reason for a workbook file already written for another protocol of the run.
std::string PlikZapisanyDlaInnego(const TListaProtokolow& lista, const std::string& plik);

// The reason for refusing a workbook file name at which something else than a regular file
// stands, or empty when nothing does: a workbook is never written through a symbolic link, and
// never replaces a device, FIFO, directory or socket (platform::refusedOutputName).
std::string PowodOdmowyZapisu(const TListaProtokolow& lista, const std::string& plik);

// The message of an exception caught by a writer.
std::string OpisBledu(std::exception_ptr blad);

}  // namespace writers
