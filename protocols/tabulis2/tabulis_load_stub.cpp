// A stand-in for the loader program: it records its arguments, one a line, in
// the file named by TABULIS_LOAD_RECORD, or prints them when that is not set.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/file_replacement.h"
#include "platform/write_failures.h"
#include "program_info/program_info.h"

namespace {

constexpr program_info::Program opis{
    "tabulis_load.exe",
    "Usage: tabulis_load.exe PROTOCOL_FILE WORKBOOK_FILE USER_ID PROTOCOL_NUMBER\n"
    "A stand-in for the site's loader: writes its arguments, one a line, to the file\n"
    "named by TABULIS_LOAD_RECORD, or to standard output when that is not set.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"};

}  // namespace

int main(int argc, char** argv) {
    platform::reportWriteFailuresAsErrors();
    if (program_info::answerInfoRequest(argc, argv, opis))
        return 0;
    const char* zapis = std::getenv("TABULIS_LOAD_RECORD");
    // Counting starts at 1 because argv[0] is the program path, not an argument. With no arguments
    // nothing is written, so the record is an empty file.
    const auto wypisz = [&](std::ostream& wyjscie) {
        for (int i = 1; i < argc; ++i)
            wyjscie << argv[i] << '\n';
    };
    if (zapis == nullptr) {
        wypisz(std::cout);
        // Flushing here brings a failed write into the exit code; output left in the buffer until
        // exit could fail after the result was already chosen.
        return std::cout.flush() ? 0 : 1;
    }
    try {
        platform::replaceFile(zapis, [&](const std::string& tymczasowy) {
            std::ofstream plik(tymczasowy);
            wypisz(plik);
            // A stream that could not be opened is already in a failed state, so this one check
            // covers opening, writing and flushing. The message names the requested file, not the
            // temporary one.
            if (!plik.flush())
                throw std::runtime_error("cannot write " + std::string(zapis));
        });
    } catch (const std::runtime_error& e) {
        std::cerr << opis.name << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
