/*
 * Sets up the process around Tabulis2: it answers information requests, prepares the output and
 * the office engine, and turns exceptions into a message and exit code 1.
 */
#include <exception>
#include <iostream>

#include "platform/write_failures.h"
#include "program_info/program_info.h"
#include "protocols/plik_tekstowy.h"
#include "protocols/tabulis2/program.h"
#include "workbooks/office/office.h"

namespace {

constexpr program_info::Program opis{
    "tabulis2",
    "Usage: tabulis2 PROTOCOL_FILE [LIST_FILE ...]\n"
    "       tabulis2 /l PROTOCOL_FILE USER_ID\n"
    "Reads an exam protocol (Windows-1250 text) and any further student lists, checks\n"
    "them for duplicate students and conflicting grades, and writes the grade sheets\n"
    "NAME_NUMBER.xls (and the annex NAME_NUMBER_aneks.xls for listed students who are\n"
    "not in the protocol) next to the protocol file, through a headless LibreOffice\n"
    "Calc. The /l form then starts the loader tabulis_load.exe of tabulis2's own\n"
    "directory with the protocol, the workbook, USER_ID and the protocol number.\n"
    "Environment: TABULIS_OFFICE_PIPE names the pipe of a running LibreOffice to use.\n"
    "Exit status: 0 done, 1 conflict or workbook failure, 2 wrong command line or a\n"
    "file or template missing, 3 the loader could not be started.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "(an existing file named --help or --version is read as a protocol instead)\n"};

}  // namespace

int main(int argc, char** argv) {
    platform::reportWriteFailuresAsErrors();
    // A sole argument that names an existing file goes to the program as a protocol, even if it is
    // called --help.
    if (!(argc == 2 && protocols::PlikIstnieje(argv[1])) &&
        program_info::answerInfoRequest(argc, argv, opis))
        return 0;
    // Declared outside the try block so that the handlers can still write to it.
    protocols::TWyjscie wyjscie;
    // Has to come before the engine exists, so that a signal arriving during the run finds the
    // handling in place.
    office::endStartedEngineOnSignals();
    try {
        // Created inside the try block, so a failure here is reported too, and the engine is
        // destroyed before a handler writes its message.
        office::Engine excel;
        return tabulis2::Tabulis2(std::vector<std::string>(argv + 1, argv + argc),
                                  tabulis2::KatalogProgramu(), wyjscie, excel);
    } catch (const std::exception& e) {
        wyjscie.Linia(e.what());
    } catch (...) {
        wyjscie.Linia("?");
    }
    return 1;
}
