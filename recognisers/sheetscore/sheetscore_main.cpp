// sheetscore: scores the recognisers' records against the answer key and writes the results and
// the grades for tabulis2.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/heap_memory.h"
#include "platform/write_failures.h"
#include "program_info/program_info.h"
#include "recognisers/scoring/wording.h"
#include "recognisers/sheetscore/score_options.h"
#include "recognisers/sheetscore/score_run.h"

int main(int argc, char** argv) {
    platform::reportWriteFailuresAsErrors();
    // A large exam's records and results are tens of megabytes: kept in the heap, by huge pages.
    platform::keepPageMemoryInHeap();
    if (program_info::answerInfoRequest(argc, argv, {"sheetscore", sheetscore::usage}))
        return sheetscore::done;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (sheetscore::asksForEnglishHelp(arguments)) {
        std::cout << sheetscore::englishUsage;
        return sheetscore::done;
    }
    sheetscore::Options options;
    try {
        options = sheetscore::parseOptions(arguments);
    } catch (const scoring::UnusableSetting& e) {
        std::cerr << "sheetscore: "
                  << recognisers::in(sheetscore::languageAskedFor(arguments), e.problem()) << "\n";
        return sheetscore::badCommandLine;
    }
    return sheetscore::runScoring(options, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
