// sheetreview: shows what the recognisers read from each sheet of the working directory, in
// annotated images and one page, review/index.html. Writes nothing else.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/heap_memory.h"
#include "platform/write_failures.h"
#include "program_info/program_info.h"
#include "recognisers/common/directory_lock.h"
#include "recognisers/common/record_files.h"
#include "recognisers/sheetreview/recorded_lines.h"
#include "recognisers/sheetreview/review_files.h"
#include "recognisers/sheetreview/review_page.h"
#include "recognisers/sheetreview/review_walk.h"
#include "recognition/test_img.h"

namespace {

// Serves both answerInfoRequest and the usage message for a wrong number of arguments.
constexpr program_info::Program info{
    "sheetreview",
    "Usage: sheetreview TOOL_DIR\n"
    "Shows what the recognisers read from the answer sheets skaner0001.bmp|png|tif up to the\n"
    "number in lastRecordNumber.txt, in the current directory: writes review/skanerNNNN.png,\n"
    "one annotated image per sheet, and the page review/index.html, whose path it prints.\n"
    "records.txt is compared with, never written; no log is kept.\n"
    "TOOL_DIR is the directory of the converters tiff2png and png2bmp.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"};

// Relative to the current directory; the walk's settings and the page's path both use it, so
// images and page end up together.
constexpr const char* reviewDir = "review";

// On a terminal one counter line is overwritten in place; otherwise each call writes a line of its
// own, such as "4/6 - missing". A row that stands for several record numbers shows its run text
// instead of a status.
void showProgress(int n, int total, const sheetreview::SheetRow& row) {
    if (isatty(STDERR_FILENO)) {
        std::cerr << "\r" << n << "/" << total << std::flush;
        // Ends the counter line, so that the summary starts on a new one.
        if (n == total)
            std::cerr << "\n";
    } else {
        std::cerr << n << "/" << total << " " << (row.file.empty() ? "-" : row.file) << " "
                  << (row.count() > 1 ? sheetreview::runText(row)
                                      : sheetreview::statusName(row.status))
                  << "\n";
    }
}

std::map<int, std::string> recordsOfTheDirectory() {
    const auto records = recognisers::openRecordsForReading();
    return sheetreview::recordedLines(*records);
}

void run(const std::string& toolDir) {
    // Taken before anything is read or written and held until this function returns, so a second
    // recogniser run in the directory is refused meanwhile.
    const recognisers::DirectoryLock lock;
    TestImg::setup(300);
    // records.txt is read here, under the lock and before the first sheet is walked.
    sheetreview::WalkSettings settings{toolDir, reviewDir, recordsOfTheDirectory(), showProgress};
    const std::vector<sheetreview::SheetRow> rows = sheetreview::walkSheets(settings);
    const std::string page = std::string(reviewDir) + "/index.html";
    const std::string text =
        sheetreview::reviewPage(std::filesystem::current_path().string(), rows);
    // The page is written after the walk, so a run that fails on a sheet leaves an earlier page as
    // it was. The lambda writes to the path it is handed, which need not be the final name.
    sheetreview::writeReviewFile(
        page, [&](const std::string& path) { sheetreview::writeText(path, text); });
    std::cerr << sheetreview::summaryText(sheetreview::summarise(rows)) << "\n";
    // Comes last: a path on standard output means that the page has been written.
    std::cout << std::filesystem::absolute(page).string() << "\n";
}

int fail(const std::string& message) {
    std::cerr << "sheetreview: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first so that it covers the help and version texts too.
    platform::reportWriteFailuresAsErrors();
    if (program_info::answerInfoRequest(argc, argv, info))
        return 0;
    platform::keepPageMemoryInHeap();
    // The program's own name counts, so exactly one argument is accepted.
    if (argc != 2) {
        std::cerr << info.usage;
        return 1;
    }
    try {
        run(argv[1]);
        return 0;
    } catch (const std::exception& e) {
        return fail(e.what());
    } catch (const std::string& e) {
        // Trailing line breaks are cut because fail adds its own: "x\n\n" becomes "x". For a text
        // of line breaks alone the search gives npos, and npos + 1 is 0, which leaves an empty
        // message.
        return fail(e.substr(0, e.find_last_not_of('\n') + 1));
    } catch (const char* e) {
        return fail(e);
    }
}
