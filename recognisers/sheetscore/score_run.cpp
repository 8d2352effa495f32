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

void warn(std::ostream& err, Language language, const scoring::Wording& warning) {
    err << "sheetscore: " << recognisers::in(language, {"ostrzeżenie: ", "warning: "})
        << recognisers::in(language, warning) << "\n";
}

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
        // The recognisers' own text, in English in either language.
        throw scoring::InputError(recognisers::lastRecordNumberFile, 0, {problem, problem});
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

// The files of the closing line: the results, and the report's page and PDF when written.
std::vector<std::string> written(const Options& options, const OutputFiles& files) {
    std::vector<std::string> names = {files.csv, files.workbook, files.grades};
    if (options.report)
        names.push_back(examreport::reportDirectory(options.out) + "/index.html");
    if (options.report && options.copiesPdf)
        names.push_back(examreport::reportDirectory(options.out) + "/kopie.pdf");
    return names;
}

OutputFiles outputFiles(const std::string& directory) {
    makeDirectory(directory);
    const std::filesystem::path dir(directory);
    return {(dir / "wyniki.csv").string(), (dir / "wyniki.xlsx").string(),
            (dir / "oceny.txt").string()};
}

Language languageOf(const Options& options) {
    return options.english ? Language::english : Language::polish;
}

scoring::ExamResults score(const Inputs& in, const Options& options, std::ostream& err,
                           bool progress) {
    scoring::ExamOptions examOptions;
    examOptions.absentGrade = options.absentGrade;
    examOptions.variantNumber = options.variantNumber;
    examOptions.lastRecordNumber = in.lastRecordNumber;
    if (progress) {
        examOptions.progress = [&err, language = languageOf(options)](int done, int total) {
            err << "\r" << progressText(done, total, language) << (done == total ? "\n" : "")
                << std::flush;
        };
    }
    return scoring::scoreExam(in.key, in.records, in.map, in.corrections, examOptions);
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
    settings.language = languageOf(options);
    examreport::MarkedSheets sheets = examreport::writeMarkedSheets(key, results, settings);
    for (const scoring::Wording& problem : sheets.problems)
        warn(err, settings.language, problem);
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
                                      languageOf(options)};
    return examreport::reportTexts(options.out, data);
}

}  // namespace

int runScoring(const Options& options, std::ostream& out, std::ostream& err, bool progress) {
    const Language language = languageOf(options);
    Inputs in;
    scoring::ExamResults results;
    try {
        in = readInputs(options);
        results = score(in, options, err, progress);
    } catch (const scoring::InputError& e) {
        err << "sheetscore: " << recognisers::in(language, e.message()) << "\n";
        return unusableInput;
    } catch (const scoring::UnusableSetting& e) {
        err << "sheetscore: " << recognisers::in(language, e.problem()) << "\n";
        return badCommandLine;
    }
    for (const scoring::InputWarning& warning : results.warnings)
        warn(err, language, scoring::warningText(warning));
    try {
        const OutputFiles files = outputFiles(options.out);
        std::vector<std::string> sheets = markedSheets(options, in.key, results, err);
        writeOutputs(files, in.key, results, reportOf(options, in.key, results, std::move(sheets)));
        out << summaryText(results.summary, language)
            << resultsLine(written(options, files), language);
    } catch (const std::runtime_error& e) {
        err << "sheetscore: "
            << recognisers::in(language, {"nie zapisano wyników (poprzednie zostają bez zmian): ",
                                          "the results were not written (the earlier ones stay as "
                                          "they were): "})
            << e.what() << "\n";
        return failedWrite;
    }
    return done;
}

}  // namespace sheetscore
