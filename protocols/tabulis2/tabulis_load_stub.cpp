// A stand-in for the loader program: it records its arguments, one a line, in
// the file named by TABULIS_LOAD_RECORD, or prints them when that is not set.

#include <cstdlib>
#include <fstream>
#include <iostream>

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
    std::ofstream plik;
    if (zapis != nullptr)
        plik.open(std::string(zapis) + ".part");
    std::ostream& wyjscie = zapis != nullptr ? static_cast<std::ostream&>(plik) : std::cout;
    for (int i = 1; i < argc; ++i)
        wyjscie << argv[i] << '\n';
    if (zapis == nullptr)
        return 0;
    plik.close();
    return std::rename((std::string(zapis) + ".part").c_str(), zapis) == 0 ? 0 : 1;
}
