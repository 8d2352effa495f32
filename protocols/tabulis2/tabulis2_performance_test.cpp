#include <chrono>
#include <iostream>

#include "saved_workbook.h"
#include "tabulis2_fixture.h"

namespace {

constexpr int Protokoly = 3;
constexpr int StudenciWProtokole = 100;
constexpr int StudenciNaLiscie = 30;
constexpr auto Limit = std::chrono::seconds(15);

std::string Student(const std::string& numer, int album) {
  const std::string a = std::to_string(album);
  static const char* const oceny[] = {"db", "+dst", "bdb", "ndst", "dst", "A", "plagiat", ""};
  return numer + ";MAT-" + numer + ";Przedmiot " + numer + ";" + a + ";9" + a + ";Nazwisko" + a + ";Imi\xEA;1;S1;G" +
         std::to_string(album % 7) + ";" + (album % 10 == 0 ? "T" : "N") + ";1;" + oceny[album % 8] + ";" +
         std::to_string(1 + album % 3);
}

// Three grade sheets of 100 students and an annex of 30, with the engine started by the run itself.
TEST_F(Tabulis2Test, ThreeHundredStudentsAreWrittenWithinTheTimeLimit) {
  std::vector<std::string> wiersze;
  for (int p = 0; p < Protokoly; ++p)
    for (int s = 0; s < StudenciWProtokole; ++s) wiersze.push_back(Student(std::to_string(300 + p), 100000 + p * 1000 + s));
  std::vector<std::string> lista;
  for (int s = 0; s < StudenciNaLiscie; ++s) lista.push_back(Student("", 200000 + s));
  const std::string protokol = Zapisz("egz.txt", testowe::Protokol(testowe::Naglowek, wiersze));
  const std::string plikListy = Zapisz("lista.txt", testowe::Protokol({}, lista));

  const auto poczatek = std::chrono::steady_clock::now();
  const auto wynik = Tabulis2({protokol, plikListy}, TOOL_DIR,
                              {{"TABULIS_OFFICE_PIPE", "tabulis2-timing-" + std::to_string(getpid())}});
  const std::chrono::duration<double> czas = std::chrono::steady_clock::now() - poczatek;
  ASSERT_EQ(wynik.KodWyjscia, 0) << wynik.Wyjscie;
  const int wierszy = Protokoly * StudenciWProtokole + StudenciNaLiscie;
  std::cout << "tabulis2: " << wierszy << " student rows in " << czas.count() << " s, "
            << 1000.0 * czas.count() / wierszy << " ms per row (engine start included)\n";
  RecordProperty("seconds", std::to_string(czas.count()));
  EXPECT_LE(czas, Limit);

  Biuro();
  for (int p = 0; p < Protokoly; ++p) {
    const office::inspect::SavedWorkbook arkusz(Sciezka("egz_" + std::to_string(300 + p) + ".xls"));
    EXPECT_EQ(arkusz.number("A109"), StudenciWProtokole);
    EXPECT_TRUE(arkusz.isEmpty("A110"));
  }
  const office::inspect::SavedWorkbook aneks(Sciezka("egz_300_aneks.xls"));
  EXPECT_EQ(aneks.number("A39"), StudenciNaLiscie);
}

}  // namespace
