/*
 * Runs one scanning session in the current directory: lock, log, template, choice of scanner, then
 * the sheets. The steps run inside runGuarded, which gives the exit status and passes a failure's
 * message to the error box. The lock comes first, so a second run in the same directory stops
 * before it touches the log or records of the first.
 */
#include <iostream>
#include <optional>
#include <string>

#include "platform/heap_memory.h"
#include "platform/write_failures.h"
#include "program_info/program_info.h"
#include "recognisers/common/directory_lock.h"
#include "recognisers/common/entry_protocol.h"
#include "recognisers/common/log_file.h"
#include "recognisers/common/next_step.h"
#include "recognisers/common/template_setup.h"
#include "recognisers/sheetscan/scan_driver.h"
#include "recognisers/sheetscan/stop_signals.h"
#include "recognisers/sheetscan/twain_sane.h"
#include "recognition/log_stream.h"

namespace {

constexpr unsigned blackAndWhite = scanning::TWPT_BW_MASK;
constexpr int answerCount = 250;
constexpr int numberLimit = 1000000;

constexpr program_info::Program info{
    "sheetscan",
    "Usage: sheetscan TOOL_DIR\n"
    "Scans answer sheets through SANE, numbers them after lastRecordNumber.txt, keeps\n"
    "a PNG copy skanerNNNN.png of each and recognises it against the template\n"
    "wzorzec.bmp, all in the current directory; appends the records to records.txt\n"
    "and logs the run in log.txt. TOOL_DIR (all arguments joined by blanks) is the\n"
    "directory of the converter bmp2png.\n"
    "Environment: SHEETSCAN_DEVICE names the SANE device; SHEETSCAN_OPTIONS sets\n"
    "device options as name=value;name=value; SHEETSCAN_CANCEL_SECONDS (30) bounds\n"
    "the wait for the scanner to end a scan or close; SANE_CONFIG_DIR is read by SANE.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"};

// The command tail: the arguments joined by single blanks.
std::string commandTail(int argc, char** argv) {
    // A path with blanks arrives whole even without quotes: the arguments "my" and "tools" give
    // "my tools". Without arguments the result is empty.
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            tail += ' ';
        tail += argv[i];
    }
    return tail;
}

}  // namespace

int main(int argc, char** argv) {
    platform::reportWriteFailuresAsErrors();
    // Answered before the lock and the log, so --help and --version leave the directory untouched.
    if (program_info::answerInfoRequest(argc, argv, info))
        return 0;
    platform::keepPageMemoryInHeap();
    recognisers::installHandlers();
    scanning::catchStopSignals();
    scanning::messageLog = &out;
    std::optional<recognisers::DirectoryLock> lock;  // held until the failure report is written
    const int status = recognisers::runGuarded(
        [&] {
            std::cout << "sheetscan ver 2012-05-14 "
                      << "\n";
            // Taken inside the guarded part so that a refusal is reported like any other failure.
            lock.emplace();
            recognisers::openLog();
            recognisers::requireLogWritable();
            const std::string toolDir = commandTail(argc, argv);
            {
                // Lives for this block only, so the advice on making a template goes with template
                // failures and not with later ones.
                const recognisers::NextStep hint(recognisers::templateNextStep());
                recognisers::setupFromTemplate();
            }
            TWAIN_SelectImageSource(nullptr);
            sheetscan(nullptr, blackAndWhite, answerCount, numberLimit, toolDir);
            // Checked again after the scanning: if the log can no longer be written, the run fails
            // here and does not print Finished.
            recognisers::requireLogWritable();
            std::cout << "Finished\n";
        },
        [](const std::string& message) { TWAIN_ErrorBox(message.c_str()); });
    // Comes after the records and the state are written. The caller then sees a process ended by
    // the signal instead of an exit status.
    if (const int signal = scanning::stopSignal())
        scanning::endBySignal(signal);
    return status;
}
