#include "entry_protocol.h"
#include "log_file.h"
#include "log_stream.h"
#include "scan_driver.h"
#include "test_img.h"
#include "twain_sane.h"

#include <iostream>
#include <string>

namespace {

constexpr unsigned blackAndWhite = TWPT_BW_MASK;
constexpr int answerCount = 250;
constexpr int numberLimit = 1000000;

// The command tail: the arguments joined by single blanks.
std::string commandTail(int argc, char** argv) {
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
    recognisers::openLog();
    recognisers::installHandlers();
    messageLog = &out;
    return recognisers::runGuarded(
        [&] {
            std::cout << "sheetscan ver 2012-05-14 "
                      << "\n";
            recognisers::requireLogWritable();
            const std::string toolDir = commandTail(argc, argv);
            TestImg::setup(300);
            TWAIN_SelectImageSource(nullptr);
            sheetscan(nullptr, blackAndWhite, answerCount, numberLimit, toolDir);
            recognisers::requireLogWritable();
            std::cout << "Finished\n";
        },
        [](const std::string& message) { TWAIN_ErrorBox(message.c_str()); });
}
