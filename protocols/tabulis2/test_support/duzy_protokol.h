#pragma once
// A large sample run: three protocols of 100 students each in one file and a
// list of 30 further students, as Windows-1250 protocol texts.

#include <string>
#include <vector>

#include "workbooks/writers/test_support/protokol_testowy.h"

namespace testsupport {

inline constexpr int DuzeProtokoly = 3;
inline constexpr int StudenciWProtokole = 100;
inline constexpr int StudenciNaLiscie = 30;
inline constexpr int WierszeDuzegoPrzebiegu = DuzeProtokoly * StudenciWProtokole + StudenciNaLiscie;

inline std::string Student(const std::string& numer, int album) {
    const std::string a = std::to_string(album);
    static const char* const oceny[] = {"db", "+dst", "bdb", "ndst", "dst", "A", "plagiat", ""};
    return numer + ";MAT-" + numer + ";Przedmiot " + numer + ";" + a + ";9" + a + ";Nazwisko" + a +
           ";Imi\xEA;1;S1;G" + std::to_string(album % 7) + ";" + (album % 10 == 0 ? "T" : "N") +
           ";1;" + oceny[album % 8] + ";" + std::to_string(1 + album % 3);
}

// The protocol file; its protocol numbers are 300, 301 and 302.
inline std::string DuzyProtokol() {
    std::vector<std::string> wiersze;
    for (int p = 0; p < DuzeProtokoly; ++p)
        for (int s = 0; s < StudenciWProtokole; ++s)
            wiersze.push_back(Student(std::to_string(300 + p), 100000 + p * 1000 + s));
    return Protokol(Naglowek, wiersze);
}

inline std::string DuzaLista() {
    std::vector<std::string> lista;
    for (int s = 0; s < StudenciNaLiscie; ++s)
        lista.push_back(Student("", 200000 + s));
    return Protokol({}, lista);
}

}  // namespace testsupport
