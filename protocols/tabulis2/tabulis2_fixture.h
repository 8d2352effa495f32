#pragma once
// A work directory with protocol files, tool directories, and tabulis2 runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "katalog_testowy.h"
#include "office_test_environment.h"
#include "protokol_testowy.h"
#include "uruchomienie_testowe.h"

class Tabulis2Test : public KatalogTestowy {
  protected:
    std::string Sciezka(const std::string& nazwa) const { return (katalog_ / nazwa).string(); }
    bool Istnieje(const std::string& nazwa) const {
        return std::filesystem::exists(katalog_ / nazwa);
    }

    // A tool directory of its own with copies of the program, the templates
    // named and, when asked for, the loader stand-in.
    std::string KatalogNarzedzi(const std::string& nazwa,
                                const std::vector<std::string>& pliki) const {
        const std::filesystem::path katalog = katalog_ / nazwa;
        std::filesystem::create_directories(katalog);
        for (const std::string& plik : pliki)
            std::filesystem::copy_file(std::string(TOOL_DIR) + "/" + plik, katalog / plik);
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
};
