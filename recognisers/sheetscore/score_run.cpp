#include "recognisers/sheetscore/score_run.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/file_replacement.h"
#include "platform/program_location.h"
#include "recognisers/common/record_files.h"
#include "recognisers/examreport/copies_pdf.h"
#include "recognisers/examreport/marked_sheets.h"
#include "recognisers/examreport/report_files.h"
#include "recognisers/scoring/exam_results.h"
#include "recognisers/sheetscore/results_files.h"
#include "recognisers/sheetscore/summary_text.h"

namespace sheetscore {
namespace {

struct Inputs {
    scoring::AnswerKey key;
    scoring::SheetMap map;
    scoring::Corrections corrections;
    scoring::Records records;
    int lastRecordNumber = 0;
};

bool exists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

// Everything is read and checked before anything is written.
Inputs readInputs(const Options& options) {
    Inputs in;
    in.key = scoring::readAnswerKeyFile(options.key);
    for (const std::string& map : options.maps)
        in.map.add(scoring::readSheetMapFile(map));
    const std::string corrections =
        options.corrections.value_or(std::string(scoring::correctionsFileName));
    if (options.corrections || exists(corrections))
        in.corrections = scoring::readCorrectionsFile(corrections);
    else
        in.corrections.file = corrections;
    in.records = scoring::readRecordsFile(recognisers::recordsFile);
    try {
        in.lastRecordNumber = recognisers::readLastRecordNumber();
    } catch (const char* problem) {
        throw scoring::InputError(recognisers::lastRecordNumberFile, 0, problem);
    }
    return in;
}

struct OutputFiles {
    std::string csv, workbook, grades;
};

void makeDirectory(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        throw std::runtime_error("cannot create the directory " + directory + ": " +
                                 error.message());
}

// The files are all written under temporary names first and renamed only then, so a failed
// write leaves every earlier result as it was. The rows of the results are let go once all is
// written, while the files are committed.
void writeOutputs(const OutputFiles& files, const scoring::AnswerKey& key,
                  scoring::ExamResults& results,
                  const std::vector<examreport::ReportText>& report) {
    std::vector<const std::string*> names = {&files.csv, &files.workbook, &files.grades};
    for (const examreport::ReportText& file : report)
        names.push_back(&file.name);
    using platform::FileReplacement;
    using platform::LinkAtName;
    // Every name is checked before anything is written, so that no file is renamed when one of
    // them cannot be.
    for (const std::string* name : names) {
        platform::checkOutputName(*name, LinkAtName::refuse);
        platform::removeLeftoverTemporaries(*name);
    }
    if (!report.empty())
        makeDirectory(std::filesystem::path(report.front().name).parent_path().string());
    std::vector<std::unique_ptr<FileReplacement>> reportFiles;
    for (const examreport::ReportText& file : report) {
        reportFiles.push_back(std::make_unique<FileReplacement>(file.name, LinkAtName::refuse));
        reportFiles.back()->write(file.text);
    }
    FileReplacement csv(files.csv, LinkAtName::refuse);
    writeResultsCsv(csv, key, results);
    FileReplacement workbook(files.workbook, LinkAtName::refuse);
    writeResultsWorkbook(workbook.temporaryName(), key, results);
    FileReplacement grades(files.grades, LinkAtName::refuse);
    grades.write(gradeList(results));
    const RowRelease release(std::move(results.rows));
    csv.commit();
    workbook.commit();
    grades.commit();
    for (const auto& file : reportFiles)
        file->commit();
}

OutputFiles outputFiles(const std::string& directory) {
    makeDirectory(directory);
    const std::filesystem::path dir(directory);
    return {(dir / "wyniki.csv").string(), (dir / "wyniki.xlsx").string(),
            (dir / "oceny.txt").string()};
}

scoring::ExamResults score(const Inputs& in, const Options& options, std::ostream& err,
                           bool progress) {
    scoring::ExamOptions examOptions;
    examOptions.absentGrade = options.absentGrade;
    examOptions.variantNumber = options.variantNumber;
    examOptions.lastRecordNumber = in.lastRecordNumber;
    if (progress) {
        examOptions.progress = [&err](int done, int total) {
            err << "\r" << progressText(done, total) << (done == total ? "\n" : "") << std::flush;
        };
    }
    return scoring::scoreExam(in.key, in.records, in.map, in.corrections, examOptions);
}

examreport::Language reportLanguage(const Options& options) {
    return options.english ? examreport::Language::english : examreport::Language::polish;
}

// Each scored sheet with the key drawn on it, in the report's directory karty/; why a sheet has
// none goes to `err`.
std::vector<std::string> markedSheets(const Options& options, const scoring::AnswerKey& key,
                                      const scoring::ExamResults& results, std::ostream& err) {
    if (!options.report)
        return {};
    examreport::MarkedSheetSettings settings;
    settings.directory = examreport::reportDirectory(options.out) + "/karty";
    settings.toolDir = platform::ownProgramDirectory().string();
    settings.language = reportLanguage(options);
    examreport::MarkedSheets sheets = examreport::writeMarkedSheets(key, results, settings);
    for (const std::string& problem : sheets.problems)
        err << "sheetscore: ostrzeżenie: " << problem << "\n";
    if (options.copiesPdf) {
        std::vector<std::string> pictures;
        for (const std::string& file : sheets.files) {
            if (!file.empty())
                pictures.push_back(settings.directory + "/" + file);
        }
        examreport::writeCopiesPdf(examreport::reportDirectory(options.out) + "/kopie.pdf",
                                   pictures);
    }
    return std::move(sheets.files);
}

// The report's page and data files, in their directory.
std::vector<examreport::ReportText> reportOf(const Options& options, const scoring::AnswerKey& key,
                                             const scoring::ExamResults& results,
                                             std::vector<std::string> sheets) {
    if (!options.report)
        return {};
    const scoring::ItemAnalysis analysis = scoring::analyseItems(key, results);
    const examreport::ReportData data{key, results, analysis, std::move(sheets),
                                      reportLanguage(options)};
    return examreport::reportTexts(options.out, data);
}

}  // namespace

int runScoring(const Options& options, std::ostream& out, std::ostream& err, bool progress) {
    Inputs in;
    scoring::ExamResults results;
    try {
        in = readInputs(options);
        results = score(in, options, err, progress);
    } catch (const scoring::InputError& e) {
        err << "sheetscore: " << e.what() << "\n";
        return unusableInput;
    } catch (const std::invalid_argument& e) {
        err << "sheetscore: " << e.what() << "\n";
        return badCommandLine;
    }
    for (const scoring::InputWarning& warning : results.warnings)
        err << "sheetscore: ostrzeżenie: " << scoring::warningText(warning) << "\n";
    try {
        const OutputFiles files = outputFiles(options.out);
        std::vector<std::string> sheets = markedSheets(options, in.key, results, err);
        writeOutputs(files, in.key, results, reportOf(options, in.key, results, std::move(sheets)));
        out << summaryText(results.summary) << "Wyniki: " << files.csv << ", " << files.workbook
            << ", " << files.grades << "\n";
    } catch (const std::runtime_error& e) {
        err << "sheetscore: nie zapisano wyników (poprzednie zostają bez zmian): " << e.what()
            << "\n";
        return failedWrite;
    }
    return done;
}

}  // namespace sheetscore
