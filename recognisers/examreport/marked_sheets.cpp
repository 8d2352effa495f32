/*
 * Draws the marked picture of each drawable row on several threads and gives, for each, a file
 * name or a problem in both languages. The drawable rows are first listed by index and the
 * template is set up once, before the threads start. Each chunk then loads, reads and draws its
 * sheets with a SheetDrawing of its own. Only the loading is under a mutex; every result goes to a
 * separate element of a vector sized beforehand, so the results need no lock.
 */
#include "recognisers/examreport/marked_sheets.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/file_replacement.h"
#include "platform/private_directory.h"
#include "platform/system_error.h"
#include "recognisers/examreport/marked_sheet.h"
#include "recognisers/scoring/parallel_chunks.h"
#include "recognisers/sheetwalk/sheet_loader.h"
#include "recognition/test_img.h"

namespace examreport {
namespace {

using scoring::Wording;

// Why the template cannot be used, or empty when it is set up.
std::string setUpTemplate() {
    // A thrown std::string or C string is not a std::exception, so each has its own handler. The
    // problem is returned as text so that the caller can hand it on in its result instead of
    // failing.
    try {
        TestImg::setup(300);
        return "";
    } catch (const std::string& problem) {
        return problem;
    } catch (const char* problem) {
        return problem;
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Sheets drawn by one thread at least.
constexpr std::size_t sheetsPerChunk = 4;

// The sheet loader's pending next steps are one list of the process: one sheet is loaded at a
// time; the reading, drawing and writing go on in parallel.
std::mutex loading;

// One chunk's means of drawing. It keeps references to the key and the settings, so both must
// outlive it, and owns a scratch directory, so that chunks running at once do not share the path
// of scanned.bmp.
class SheetDrawing {
  public:
    SheetDrawing(const scoring::AnswerKey& key, const MarkedSheetSettings& settings)
        : key_(key), settings_(settings), scratch_(makeScratch()) {}

    // The marked sheet of the row, or the problem that stops it.
    Wording draw(const scoring::ResultRow& row, const std::string& path);

  private:
    static std::unique_ptr<platform::PrivateDirectory> makeScratch() {
        try {
            return std::make_unique<platform::PrivateDirectory>("sheetscore");
        } catch (const platform::SystemError& e) {
            throw std::runtime_error("cannot make a scratch directory like " + e.subject() + ": " +
                                     e.reason());
        }
    }
    Wording load(const scoring::ResultRow& row, TestImg& sheet) const;

    const scoring::AnswerKey& key_;
    const MarkedSheetSettings& settings_;
    std::unique_ptr<platform::PrivateDirectory> scratch_;
};

// The recognisers' own text of a problem, in English in either language.
Wording recognisersText(const std::string& text) {
    // Both halves are filled because callers tell a problem from success by the Polish half alone.
    return {text, text};
}

Wording SheetDrawing::load(const scoring::ResultRow& row, TestImg& sheet) const {
    const std::string scratch = (scratch_->path() / "scanned.bmp").string();
    // Held until load returns. The scratch path is the same for each sheet of this object, which
    // draws them one after another.
    const std::lock_guard<std::mutex> one(loading);
    try {
        if (!sheetwalk::loadSheet(row.sheet, settings_.toolDir, sheet, scratch))
            return {"brak obrazu karty", "no picture of the sheet"};
    } catch (const std::string& e) {
        // Cuts the newlines at the end, since each problem is reported as one line: for "bad\n\n"
        // the last other character is at 2, so 3 characters are kept.
        return recognisersText(e.substr(0, e.find_last_not_of('\n') + 1));
    } catch (const std::exception& e) {
        return recognisersText(e.what());
    }
    return {};
}

Wording SheetDrawing::draw(const scoring::ResultRow& row, const std::string& path) {
    TestImg sheet;
    if (Wording problem = load(row, sheet); !problem.polish.empty())
        return problem;
    const recognition::SheetReading reading = sheet.readSheet();
    if (reading.refused()) {
        const std::string& refusal = reading.survey.refusal->text;
        return {"karta odrzucona przy odczycie: " + refusal,
                "the sheet was refused when read: " + refusal};
    }
    // The picture is drawn under the temporary name handed to the lambda, so a failure while
    // drawing does not leave a half-written file at `path`. Staged pictures take the cheaper
    // durability because they are copied into place later.
    platform::replaceOutputFile(
        path,
        [&](const std::string& temporary) {
            const sheetpicture::SheetCanvas canvas(sheet, path);
            drawMarkedSheet(canvas, reading, key_, row, settings_.language);
            canvas.writePng(temporary);
        },
        platform::LinkAtName::refuse,
        settings_.staged ? platform::Durability::scratch : platform::Durability::onDisk);
    return {};
}

// Rows that fail this test get neither a picture nor a problem; their file name just stays empty.
bool drawable(const scoring::ResultRow& row) {
    return row.score && row.variant && row.sheet > 0 && !row.flags.unread;
}

}  // namespace

MarkedSheets writeMarkedSheets(const scoring::AnswerKey& key, const scoring::ExamResults& results,
                               const MarkedSheetSettings& settings) {
    MarkedSheets sheets;
    // One entry for each result row, drawable or not, so that files[i] belongs to results.rows[i].
    sheets.files.resize(results.rows.size());
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < results.rows.size(); ++i) {
        if (drawable(results.rows[i]))
            rows.push_back(i);
    }
    // Returning before the template is touched means that a run with nothing to draw neither
    // reports a template problem nor creates the directory.
    if (rows.empty())
        return sheets;
    if (const std::string problem = setUpTemplate(); !problem.empty()) {
        sheets.unusableTemplate = problem;
        return sheets;
    }
    std::filesystem::create_directories(settings.directory);
    // Indexed by position in `rows`, unlike sheets.files. If rows 0 and 2 of three are drawable,
    // `rows` is {0, 2}, and k = 1 writes problems[1] and files[2].
    std::vector<Wording> problems(rows.size());
    const unsigned threads = scoring::defaultThreads();
    scoring::forEachChunk(
        rows.size(), threads, sheetsPerChunk, [&](std::size_t begin, std::size_t end, unsigned) {
            // Made once for a chunk, not for each sheet, so the scratch directory is reused within
            // the chunk.
            SheetDrawing drawing(key, settings);
            for (std::size_t k = begin; k < end; ++k) {
                const scoring::ResultRow& row = results.rows[rows[k]];
                const std::string name = markedSheetName(row);
                problems[k] =
                    drawing.draw(row, (std::filesystem::path(settings.directory) / name).string());
                if (problems[k].polish.empty())
                    sheets.files[rows[k]] = name;
            }
        });
    // Gathered here and not in the threads, so the problems come in row order whichever chunk
    // ended first.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string sheet = std::to_string(results.rows[rows[k]].sheet);
        if (!problems[k].polish.empty())
            sheets.problems.push_back({"karta " + sheet + ": " + problems[k].polish,
                                       "sheet " + sheet + ": " + problems[k].english});
    }
    return sheets;
}

}  // namespace examreport
