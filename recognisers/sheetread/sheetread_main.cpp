// sheetread: recognises the numbered sheet images of the working directory.
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/heap_memory.h"
#include "platform/program_location.h"
#include "platform/write_failures.h"
#include "program_info/program_info.h"
#include "recognisers/common/directory_lock.h"
#include "recognisers/common/entry_protocol.h"
#include "recognisers/common/log_file.h"
#include "recognisers/common/next_step.h"
#include "recognisers/common/template_setup.h"
#include "recognisers/sheetread/sheetread_driver.h"

namespace {

// Text that answerInfoRequest in main uses to answer --help and --version.
constexpr program_info::Program info{
    "sheetread",
    "Usage: sheetread TOOL_DIR\n"
    "Recognises the answer sheets skaner0001.bmp|png|tif up to the number in\n"
    "lastRecordNumber.txt, in the current directory, against the template wzorzec.bmp,\n"
    "and appends one record per sheet to records.txt; the run is logged in log.txt.\n"
    "TOOL_DIR is the directory of the converters tiff2png and png2bmp.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"};

// The usage, with the tool directory of this program's own installation.
std::string usageNextStep() {
    // The directory goes into the text twice: once as information, once at the end of a command
    // line ready to be typed.
    const std::string toolDir = platform::ownProgramDirectory().string();
    return "usage: sheetread TOOL_DIR, in the directory of wzorzec.bmp, lastRecordNumber.txt and "
           "the sheets\nthe converters of this installation are in " +
           toolDir + ": sheetread " + toolDir;
}

}  // namespace

int main(int argc, char** argv) {
    platform::reportWriteFailuresAsErrors();
    // Answered before the lock and the log, so help works in any directory, even one in use, and
    // leaves no log behind.
    if (program_info::answerInfoRequest(argc, argv, info))
        return 0;
    platform::keepPageMemoryInHeap();
    recognisers::installHandlers();
    std::optional<recognisers::DirectoryLock> lock;  // held until the failure report is written
    return recognisers::runGuarded([&] {
        std::cout << "sheetread ver 2012-05-14 "
                  << "\n";
        // Taken inside the guarded function, so that a failure to lock goes through runGuarded,
        // and before openLog, so that a second run stops before it reaches the log.
        lock.emplace();
        recognisers::openLog();
        recognisers::requireLogWritable();
        if (argc < 2) {
            // Constructed before the throw, so the hint exists at the moment of failure.
            const recognisers::NextStep usage(usageNextStep());
            throw std::invalid_argument(
                "Missing argument: the directory of the converter programs");
        }
        {
            // The block ends the hint with the template setup; later failures in the sheets do not
            // carry it.
            const recognisers::NextStep hint(recognisers::templateNextStep());
            recognisers::setupFromTemplate();
        }
        sheetread(250, 1000000, argv[1]);
        // Checked again after the sheets, so that "Finished" is not printed when the log failed on
        // the way.
        recognisers::requireLogWritable();
        std::cout << "Finished\n";
    });
}
