#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "nazwy_plikow.h"
#include "protokol_testowy.h"

namespace {

TEST(ZamienRozszerzenie, ReplacesTheExtensionOfTheFileNamePart) {
  const std::string katalog = std::filesystem::current_path().string();
  const std::pair<std::string, std::string> przypadki[] = {
      {"/dane/egz.txt", "/dane/egz_1234.xls"},
      {"/dane/egz", "/dane/egz_1234.xls"},
      {"/dane.old/egz", "/dane.old/egz_1234.xls"},
      {"/dane/egz.2026.txt", "/dane/egz.2026_1234.xls"},
      {"egz.txt", katalog + "/egz_1234.xls"},
  };
  for (const auto& [nazwa, wynik] : przypadki) EXPECT_EQ(ZamienRozszerzenie(nazwa, "_1234.xls"), wynik) << nazwa;
}

class NazwyPlikow : public ::testing::Test {
 protected:
  std::ostringstream wyjscie_;
  TListaProtokolow lista_{TWyjscie(wyjscie_, "UTF-8")};

  void Wczytaj(const std::vector<std::string>& wiersze) {
    auto protokol = std::make_unique<TProtokol>("/dane/egz.txt");
    protokol->WczytajTekst(testowe::Protokol(testowe::Naglowek, wiersze));
    lista_.Dodaj("/dane/egz.txt", std::move(protokol));
  }
};

TEST_F(NazwyPlikow, GradeSheetAndAnnexAreNamedAfterTheProtocolNumber) {
  Wczytaj({";M;Mat;1;1;A;B;1;S;G;N;1;db;1", "1234;M;Mat;2;2;C;D;1;S;G;N;1;db;1"});
  EXPECT_EQ(NazwaArkusza(lista_, 1), "/dane/egz_1234.xls");
  EXPECT_EQ(NazwaArkusza(lista_, 0), "/dane/egz_.xls");
  EXPECT_EQ(NazwaAneksu(lista_), "/dane/egz_1234_aneks.xls");
}

TEST_F(NazwyPlikow, AProtocolNumberCannotLeadOutOfTheDirectory) {
  Wczytaj({"../../tmp/x;M;Mat;1;1;A;B;1;S;G;N;1;db;1"});
  EXPECT_THROW(NazwaArkusza(lista_, 0), TNumerNieDoNazwy);
  EXPECT_THROW(NazwaAneksu(lista_), TNumerNieDoNazwy);
}

}  // namespace
