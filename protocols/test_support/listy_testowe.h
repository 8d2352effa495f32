#pragma once
// Operations on the lists that only the tests use.

#include "protocols/definicje.h"
#include "protocols/lista_studentow.h"
#include "protocols/tekst_przecinkowy.h"

namespace protocols {

// Deletes every line and frees its object, the last one first.
template <class T>
void Wyczysc(TLista<T>& lista) {
    while (lista.Count() > 0)
        lista.Usun(lista.Count() - 1);
}

// Compares rows a and b by the keys of Posortuj.
inline int PorownajWiersze(const TListaStudentow& lista, int a, int b) {
    return lista.PorownajPola(CzytajTekstPrzecinkowy(lista.Strings(a)),
                              CzytajTekstPrzecinkowy(lista.Strings(b)));
}

}  // namespace protocols
