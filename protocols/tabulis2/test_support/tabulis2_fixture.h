#pragma once
// A work directory with protocol files, tool directories, and tabulis2 runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "protocols/test_support/file_directory_test.h"
#include "testsupport/program_run.h"
#include "workbooks/office/test_support/office_test_environment.h"
#include "workbooks/writers/test_support/protokol_testowy.h"

class Tabulis2Test : public protocols::FileDirectoryTest {
  protected:
    std::string Sciezka(const std::string& nazwa) const { return (directory_ / nazwa).string(); }
    bool Istnieje(const std::string& nazwa) const {
        return std::filesystem::exists(directory_ / nazwa);
    }

    // A tool directory of its own with copies of the program, the templates
    // named and, when asked for, the loader stand-in.
    std::string KatalogNarzedzi(const std::string& nazwa,
                                const std::vector<std::string>& pliki) const {
        const std::filesystem::path katalog = directory_ / nazwa;
        std::filesystem::create_directories(katalog);
        for (const std::string& plik : pliki)
            std::filesystem::copy_file(std::string(TOOL_DIR) + "/" + plik, katalog / plik);
        return katalog.string();
    }

    static testsupport::ProgramResult Tabulis2(const std::vector<std::string>& argumenty,
                                               const std::string& katalogNarzedzi = TOOL_DIR,
                                               testsupport::Environment zmienne = {}) {
        zmienne.emplace("LC_ALL", "C.UTF-8");
        return testsupport::runProgram(katalogNarzedzi + "/tabulis2", argumenty, {}, zmienne);
    }

    // The office engine the tabulis2 runs of this test program use.
    static void Biuro() { testsupport::OfficeEnvironment::engine(); }
};
