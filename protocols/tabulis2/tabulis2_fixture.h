#pragma once
// A work directory with protocol files, tool directories, and tabulis2 runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "office_test_environment.h"
#include "protokol_testowy.h"
#include "uruchomienie_testowe.h"

class Tabulis2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string wzor = (std::filesystem::temp_directory_path() / "tabulis2-e2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(wzor.data()), nullptr);
    katalog_ = wzor;
  }
  void TearDown() override { std::filesystem::remove_all(katalog_); }

  // Writes Windows-1250 bytes to a file of the work directory and returns its path.
  std::string Zapisz(const std::string& nazwa, const std::string& bajty) const {
    const std::filesystem::path sciezka = katalog_ / nazwa;
    std::filesystem::create_directories(sciezka.parent_path());
    std::ofstream(sciezka, std::ios::binary) << bajty;
    return sciezka.string();
  }

  std::string Sciezka(const std::string& nazwa) const { return (katalog_ / nazwa).string(); }
  bool Istnieje(const std::string& nazwa) const { return std::filesystem::exists(katalog_ / nazwa); }

  // A tool directory of its own with copies of the program, the templates
  // named and, when asked for, the loader stand-in.
  std::string KatalogNarzedzi(const std::string& nazwa, const std::vector<std::string>& pliki) const {
    const std::filesystem::path katalog = katalog_ / nazwa;
    std::filesystem::create_directories(katalog);
    for (const std::string& plik : pliki) std::filesystem::copy_file(std::string(TOOL_DIR) + "/" + plik, katalog / plik);
    return katalog.string();
  }

  static testowe::TWynikProcesu Tabulis2(const std::vector<std::string>& argumenty,
                                         const std::string& katalogNarzedzi = TOOL_DIR,
                                         std::map<std::string, std::string> zmienne = {}) {
    zmienne.emplace("LC_ALL", "C.UTF-8");
    return testowe::Uruchom(katalogNarzedzi + "/tabulis2", argumenty, zmienne);
  }

  // The office engine the tabulis2 runs of this test program use.
  static void Biuro() { office::testing::OfficeEnvironment::engine(); }

  std::filesystem::path katalog_;
};
