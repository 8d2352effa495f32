/*
 * Takes a run's files from name checks to their final places. The calls build on each other:
 * prepare, drawMarkedSheets, write, placeMarkedSheets. Drawing fills sheets_ and the private
 * directory drawn_; write passes the sheet names to the report, and placing moves the files out of
 * that directory. Without the report, drawing and placing do nothing and write makes only the
 * three result files.
 */
#include "recognisers/sheetscore/run_outputs.h"

#include <filesystem>
#include <stdexcept>

#include "platform/file_replacement.h"
#include "platform/output_name.h"
#include "platform/program_location.h"
#include "platform/system_error.h"
#include "recognisers/examreport/copies_pdf.h"
#include "recognisers/examreport/marked_sheet_files.h"
#include "recognisers/examreport/report_files.h"
#include "recognisers/scoring/item_analysis.h"
#include "recognisers/sheetscore/results_files.h"

namespace sheetscore {
namespace {

namespace fs = std::filesystem;
using platform::FileReplacement;
using platform::LinkAtName;

constexpr const char* copiesPdf = "kopie.pdf";

std::string inDirectory(const std::string& directory, const std::string& name) {
    return (fs::path(directory) / name).string();
}

// The report's page and data files.
std::vector<examreport::ReportText> reportOf(const Options& options, const scoring::AnswerKey& key,
                                             const scoring::ExamResults& results,
                                             std::vector<std::string> sheets) {
    const scoring::ItemAnalysis analysis = scoring::analyseItems(key, results);
    const examreport::ReportData data{key, results, analysis, std::move(sheets),
                                      options.language()};
    return examreport::reportTexts(options.out, data);
}

// Turns a SystemError into a std::runtime_error that says what the directory was for.
std::unique_ptr<platform::PrivateDirectory> privateDirectory() {
    try {
        return std::make_unique<platform::PrivateDirectory>("sheetscore-karty");
    } catch (const platform::SystemError& e) {
        throw std::runtime_error("cannot make a directory for the marked sheets like " +
                                 e.subject() + ": " + e.reason());
    }
}

}  // namespace

// The options are kept by reference and read again in the later steps, so they must outlive this
// object.
RunOutputs::RunOutputs(const Options& options)
    : options_(options),
      csv_(inDirectory(options.out, "wyniki.csv")),
      workbook_(inDirectory(options.out, "wyniki.xlsx")),
      grades_(inDirectory(options.out, "oceny.txt")) {}

std::string RunOutputs::markedSheetsDirectory() const {
    return inDirectory(examreport::reportDirectory(options_.out), "karty");
}

std::string RunOutputs::copiesPdfName() const {
    return inDirectory(examreport::reportDirectory(options_.out), copiesPdf);
}

void RunOutputs::prepare() {
    made_.make(options_.out);
    std::vector<std::string> names = {csv_, workbook_, grades_};
    if (options_.report) {
        // The report's names are checked here too, though its directory is only made in write.
        for (std::string& name : examreport::reportFileNames(options_.out))
            names.push_back(std::move(name));
        if (options_.copiesPdf)
            names.push_back(copiesPdfName());
        examreport::checkMarkedSheetsDirectory(markedSheetsDirectory());
    }
    // Every name is checked before anything is written, so that no file is renamed when one of
    // them cannot be.
    for (const std::string& name : names) {
        platform::checkOutputName(name, LinkAtName::refuse);
        platform::removeLeftoverTemporaries(name);
    }
}

void RunOutputs::drawMarkedSheets(const scoring::AnswerKey& key,
                                  const scoring::ExamResults& results) {
    if (!options_.report)
        return;
    // Must be set before placeMarkedSheets, which reads its path without a check.
    drawn_ = privateDirectory();
    examreport::MarkedSheetSettings settings;
    settings.directory = drawn_->path().string();
    settings.toolDir = platform::ownProgramDirectory().string();
    settings.language = options_.language();
    settings.staged = true;
    sheets_ = examreport::writeMarkedSheets(key, results, settings);
    if (!options_.copiesPdf)
        return;
    std::vector<std::string> pictures;
    // An entry can be empty, which means there is no picture to put in the PDF; the list itself
    // keeps such entries for the report and for placing.
    for (const std::string& file : sheets_.files) {
        if (!file.empty())
            pictures.push_back(inDirectory(settings.directory, file));
    }
    // The PDF is made beside the pictures and reaches the report's directory only in
    // placeMarkedSheets.
    examreport::writeCopiesPdf(inDirectory(settings.directory, copiesPdf), pictures);
}

// The files are all written under temporary names first and renamed only then, so a failed
// write leaves every earlier result as it was. The rows of the results are let go once all is
// written, while the files are committed.
void RunOutputs::write(const scoring::AnswerKey& key, scoring::ExamResults& results) {
    // Holds the replacements open until the commits below, since none of the report's files may
    // take its final name while others are still being written.
    std::vector<std::unique_ptr<FileReplacement>> reportFiles;
    if (options_.report) {
        made_.make(examreport::reportDirectory(options_.out));
        // reportOf takes its own copy of the sheet names, so sheets_ is still whole for
        // placeMarkedSheets.
        for (const examreport::ReportText& file : reportOf(options_, key, results, sheets_.files)) {
            reportFiles.push_back(std::make_unique<FileReplacement>(file.name, LinkAtName::refuse));
            reportFiles.back()->write(file.text);
        }
    }
    FileReplacement csv(csv_, LinkAtName::refuse);
    writeResultsCsv(csv, key, results);
    FileReplacement workbook(workbook_, LinkAtName::refuse);
    // The library opens the file itself by name, so it is given the temporary name instead of
    // going through write.
    writeResultsWorkbook(workbook.temporaryName(), key, results);
    FileReplacement grades(grades_, LinkAtName::refuse);
    grades.write(gradeList(results));
    // The rows are gone from here on, so anything that reads them, such as gradeList, must come
    // earlier. Declared after the files, this is destroyed first: its thread is joined on leaving,
    // also when a commit throws.
    const RowRelease release(std::move(results.rows));
    csv.commit();
    workbook.commit();
    grades.commit();
    for (const auto& file : reportFiles)
        file->commit();
    // Reached only after the last commit, so an exception before it leaves the new directories
    // unkept.
    made_.keep();
}

void RunOutputs::placeMarkedSheets() {
    if (!options_.report)
        return;
    const std::string drawn = drawn_->path().string();
    examreport::placeMarkedSheets(drawn, markedSheetsDirectory(), sheets_.files);
    const std::string copies = copiesPdfName();
    if (options_.copiesPdf)
        examreport::placeFile(inDirectory(drawn, copiesPdf), copies);
    else
        examreport::removeEarlierFile(copies);  // its marks would be out of date
    // Comes last, because the files placed above are taken from this directory.
    drawn_.reset();
}

// Goes by the options alone and does not look at the disk, so it is meaningful only after the
// other steps have succeeded. Of the report's files only the first name, its page, is listed.
std::vector<std::string> RunOutputs::written() const {
    std::vector<std::string> names = {csv_, workbook_, grades_};
    if (options_.report)
        names.push_back(examreport::reportFileNames(options_.out).front());
    if (options_.report && options_.copiesPdf)
        names.push_back(copiesPdfName());
    return names;
}

}  // namespace sheetscore
