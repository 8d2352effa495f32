#pragma once
// The student rows of a protocol: one comma-text line per record.

#include <string>
#include <vector>

#include "protocols/lista_napisow.h"

class TListaStudentow : public protocols::TListaNapisow {
  public:
    // Zero-based positions of the key columns in the record layout, -1 when absent.
    int nr_kolumny_nr_protokolu = -1;
    int nr_kolumny_nazwisko = -1;
    int nr_kolumny_imie = -1;
    int nr_kolumny_nr_albumu = -1;
    int nr_kolumny_kod_przedmiotu = -1;

    // Sorts the rows by protocol number, course code, surname!first name and
    // student number, in Polish order with letter case ignored.
    void Posortuj();

    // Compares rows a and b by the keys of Posortuj. A row lacking a key field
    // that the comparison reaches makes the two rows compare as equal.
    int PorownajWiersze(int a, int b) const;

  private:
    int PorownajPola(const std::vector<std::string>& a, const std::vector<std::string>& b) const;
};
