// sheetreview: shows what the recognisers read from each sheet of the working directory, in
// annotated images and one page, review/index.html. Writes nothing else.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "imagecore/file_exists.h"
#include "platform/heap_memory.h"
#include "platform/write_failures.h"
#include "program_info/program_info.h"
#include "recognisers/common/directory_lock.h"
#include "recognisers/common/html_text.h"
#include "recognisers/common/record_files.h"
#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetreview/recorded_lines.h"
#include "recognisers/sheetreview/review_decisions.h"
#include "recognisers/sheetreview/review_files.h"
#include "recognisers/sheetreview/review_inputs.h"
#include "recognisers/sheetreview/review_options.h"
#include "recognisers/sheetreview/review_page.h"
#include "recognisers/sheetreview/review_walk.h"
#include "recognisers/sheetreview/serve_loop.h"
#include "recognisers/sheetreview/served_review.h"
#include "recognisers/sheetreview/sheet_decisions.h"
#include "recognisers/sheetreview/sheet_doubts.h"
#include "recognition/test_img.h"

namespace {

// Turns the sheets of the current directory into annotated images and a page, and on request goes
// on to serve them. main parses the options and turns each kind of exception into one line on
// standard error and status 1. run takes the directory lock and calls review, which loads the map
// and the key, walks the sheets, finds their doubts and writes the static page. The ReviewData it
// returns is moved into the server when serving, and otherwise only the path of the page is
// printed. Standard output is kept for that path or for the server, while progress, summary and
// errors go to standard error.
constexpr program_info::Program info{
    "sheetreview",
    "Usage: sheetreview [--english] [--map FILE]... [--variant-number N] [--serve] TOOL_DIR\n"
    "Shows what the recognisers read from the answer sheets skaner0001.bmp|png|tif up to the\n"
    "number in lastRecordNumber.txt, in the current directory: writes review/skanerNNNN.png,\n"
    "one annotated image per sheet, and the page review/index.html, whose path it prints.\n"
    "Every sheet that needs a decision is named with its questions and what to do.\n"
    "records.txt is compared with, never written; no log is kept.\n"
    "TOOL_DIR is the directory of the converters tiff2png and png2bmp.\n"
    "  --english   the page and the images in English (Polish by default)\n"
    "  --map FILE  a sheet map of per-student forms (again for more); without it, every\n"
    "              *.csv of the directory that starts with the sheet map's header\n"
    "  --variant-number N  blank forms: sheet number N (1 to 4) holds the variant, as for\n"
    "              sheetscore; without it variant A (per-student forms: the sheet code)\n"
    "  --serve     then serve the review to a browser on this machine, to take decisions\n"
    "              into poprawki.txt; prints the address to open; Ctrl-C ends it\n"
    "  --help      show this text and exit\n"
    "  --version   show the version and exit\n"};

constexpr const char* reviewDir = "review";
// Has to stay inside reviewDir, where the images are written.
constexpr const char* pagePath = "review/index.html";
constexpr const char* keyFile = "klucz.txt";

// On a terminal one counter is rewritten in place and ended with a newline after the last sheet.
// Elsewhere each row gets a line of its own, such as "4/6 - brak obrazu", with a dash for a row
// that has no file. A row that stands for several records is described as a run.
void showProgress(int n, int total, const sheetreview::SheetRow& row,
                  sheetreview::Language language) {
    if (isatty(STDERR_FILENO)) {
        std::cerr << "\r" << n << "/" << total << std::flush;
        if (n == total)
            std::cerr << "\n";
    } else {
        std::cerr << n << "/" << total << " " << (row.file.empty() ? "-" : row.file) << " "
                  << (row.count() > 1 ? sheetreview::runText(row, language)
                                      : sheetreview::statusText(row.status, language))
                  << "\n";
    }
}

std::map<int, std::string> recordsOfTheDirectory() {
    const auto records = recognisers::openRecordsForReading();
    return sheetreview::recordedLines(*records);
}

// The key is optional, and its absence gives an empty result. An error in a key that does exist is
// not caught here and ends the program through main.
std::optional<scoring::AnswerKey> keyBesideTheRecords() {
    if (!FileExists(keyFile))
        return std::nullopt;
    return scoring::readAnswerKeyFile(keyFile);
}

// The page with the corrections of poprawki.txt as they are now; one that cannot be read is
// named on the page and on standard error, and the page is written without it.
void writeStaticPage(const sheetreview::ReviewData& data) {
    sheetreview::SheetDecisions decisions;
    std::string problem;
    try {
        // If reading or building throws, the assignment does not take place and decisions stays
        // empty, so the page and the summary count no sheet as decided.
        decisions = sheetreview::SheetDecisions(
            sheetreview::currentCorrections(data.correctionsPath), !data.map.empty());
    } catch (const scoring::InputError& e) {
        problem = recognisers::in(data.language, e.message());
        std::cerr << "sheetreview: " << problem << "\n";
    }
    sheetreview::PageSettings settings;
    settings.title = data.title;
    settings.language = data.language;
    // The settings only point to the map and to the local decisions; both outlive the call of
    // reviewPage that uses them.
    settings.map = &data.map;
    settings.corrections = &decisions;
    // The message goes into the page as markup, so it is escaped first.
    if (!problem.empty())
        settings.beforeTable = "<p class=\"error\">" + recognisers::escaped(problem) + "</p>\n";
    const std::string text = sheetreview::reviewPage(data.rows, settings);
    // The text is complete before any file is touched. The callback writes to the path it is
    // handed and not to pagePath by name.
    sheetreview::writeReviewFile(
        pagePath, [&](const std::string& path) { sheetreview::writeText(path, text); });
    // Counted with the same decisions as the page, so the two agree.
    std::cerr << sheetreview::summaryText(sheetreview::summarise(data.rows, decisions),
                                          data.language)
              << "\n";
}

// The review of the directory: the sheets walked, their doubts found, the static page written.
sheetreview::ReviewData review(const sheetreview::ReviewOptions& options) {
    sheetreview::ReviewData data;
    data.title = std::filesystem::current_path().string();
    data.language = options.language;
    std::vector<std::string> mapFiles;
    data.map = sheetreview::loadSheetMaps(options.maps, mapFiles);
    // 0 means that the option was not given. A map that is not empty came from at least one file,
    // so front() has a name to show.
    if (options.variantNumber != 0 && !data.map.empty())
        throw std::invalid_argument(
            "--variant-number is for blank forms: a sheet map gives the variants (" +
            mapFiles.front() + ")");
    data.variantNumber = options.variantNumber;
    data.key = keyBesideTheRecords();
    TestImg::setup(300);
    const sheetreview::Language language = options.language;
    sheetreview::WalkSettings settings{
        options.toolDir, reviewDir, recordsOfTheDirectory(),
        [language](int n, int total, const sheetreview::SheetRow& row) {
            showProgress(n, total, row, language);
        },
        language};
    data.rows = sheetreview::walkSheets(settings);
    // A row can stand for a run of records, so the last number is taken from the row itself and
    // not from the count of rows. A walk without rows gives 0.
    data.lastRecordNumber = data.rows.empty() ? 0 : data.rows.back().lastNumber;
    sheetreview::ExamQuestions exam =
        data.key ? sheetreview::examQuestionsOf(*data.key) : sheetreview::ExamQuestions{};
    exam.variants = {!data.map.empty(), data.variantNumber};
    // A map implies coded sheets even when no code was read from any of them.
    exam.codedSheets = !data.map.empty() || sheetreview::anyCodedSheet(data.rows);
    // Needs the walked rows and the finished exam description, and has to come before the page is
    // written, because the page shows the doubts.
    sheetreview::findDoubts(data.rows, exam);
    writeStaticPage(data);
    return data;
}

// The directory stays locked while it is served: the review shows the sheets as walked, and
// one server alone writes the corrections.
void run(const sheetreview::ReviewOptions& options) {
    // Taken before anything is read and held until this function returns, which includes the whole
    // time of serving.
    const recognisers::DirectoryLock lock;
    sheetreview::ReviewData data = review(options);
    if (!options.serve) {
        // The only thing written to standard output in this mode, so a script can take it as the
        // path.
        std::cout << std::filesystem::absolute(pagePath).string() << "\n";
        return;
    }
    // data is moved from here and must not be used afterwards.
    sheetreview::ServedReview served(std::move(data));
    sheetreview::serveUntilSignalled(served, options.language, std::cout, std::cerr);
}

// Returns the exit status, so that each handler in main can report and return in one statement.
int fail(const std::string& message) {
    std::cerr << "sheetreview: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first so that it also covers the text printed for --help and --version.
    platform::reportWriteFailuresAsErrors();
    if (program_info::answerInfoRequest(argc, argv, info))
        return 0;
    platform::keepPageMemoryInHeap();
    std::string problem;
    const auto options =
        sheetreview::parseReviewOptions(std::vector<std::string>(argv + 1, argv + argc), problem);
    // Only wrong options bring up the usage text; later errors are a single line.
    if (!options) {
        std::cerr << "sheetreview: " << problem << "\n" << info.usage;
        return 1;
    }
    try {
        run(*options);
        // InputError is handled first because its message can be given in the chosen language; the
        // others are printed as they stand. Strings and character pointers are thrown too, and
        // they do not derive from std::exception.
        return 0;
    } catch (const scoring::InputError& e) {
        return fail(recognisers::in(options->language, e.message()));
    } catch (const std::exception& e) {
        return fail(e.what());
    } catch (const std::string& e) {
        // Drops newlines at the end, since fail adds its own: "missing!\n" becomes "missing!". For
        // a text of newlines only the search gives npos, and npos + 1 wraps to 0, which leaves an
        // empty message.
        return fail(e.substr(0, e.find_last_not_of('\n') + 1));
    } catch (const char* e) {
        return fail(e);
    }
}
