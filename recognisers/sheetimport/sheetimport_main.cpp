// sheetimport: stores the pages of a scanner's files as the next numbered sheet images.
#include <unistd.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/heap_memory.h"
#include "platform/program_location.h"
#include "platform/write_failures.h"
#include "program_info/program_info.h"
#include "recognisers/sheetimport/import_run.h"

namespace {

// Sorts the command line into a request for information, a usage error or an import run, and makes
// the outcome the exit status. Information requests are answered first; then filesNamed collects
// the names, and a list that is not empty goes to importFiles with the streams to write to. An
// unknown option stops the program before any file is imported, even when valid names stand in
// front of it.
constexpr program_info::Program info{
    "sheetimport",
    "Usage: sheetimport [--] FILE...\n"
    "Stores every page of the files, in the order given, as the next sheet image\n"
    "skanerNNNN.png of the current directory, numbered on from lastRecordNumber.txt\n"
    "as sheetscan numbers its sheets; sheetread then reads them. A FILE is a PDF\n"
    "(each page one scan), a TIFF of one or more pages, or a PNG or JPEG picture;\n"
    "grey and colour scans at 150 to 1200 dpi are stored as 1-bit 300-dpi pictures.\n"
    "No file is overwritten and no number used twice. At a file or page that\n"
    "cannot be read the import stops; the pages before it stay stored (status 1),\n"
    "and the summary names what was not imported.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of the options: every argument after it is a FILE\n"};

// The files named, or nothing when an argument before `--` is an option that does not exist.
bool filesNamed(int argc, char** argv, std::vector<std::string>& files) {
    bool options = true;
    for (int k = 1; k < argc; ++k) {
        // A lone `-` is too short to be an option and is taken as a file name, as is an empty
        // argument.
        const std::string_view argument = argv[k];
        if (options && argument == "--") {
            // The first `--` is dropped; a second one falls through to the last branch and is a
            // file name.
            options = false;
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            std::cerr << "sheetimport: unknown option " << argument << "\n";
            return false;
        } else {
            files.emplace_back(argument);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::reportWriteFailuresAsErrors();
    if (program_info::answerInfoRequest(argc, argv, info))
        return 0;
    std::vector<std::string> files;
    // Without arguments filesNamed succeeds with an empty list, so the test for emptiness is what
    // brings up the usage text.
    if (!filesNamed(argc, argv, files) || files.empty()) {
        std::cerr << info.usage;
        return sheetimport::importUsage;
    }
    platform::keepPageMemoryInHeap();
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    // The two streams are tested apart: the first member is null unless standard error is a
    // terminal, the directory empty unless standard output is one.
    const sheetimport::ImportOutput output{
        isatty(STDERR_FILENO) != 0 ? &std::cerr : nullptr, std::cout, std::cerr,
        terminal ? platform::ownProgramDirectory().string() : std::string()};
    return sheetimport::importFiles(files, output);
}
