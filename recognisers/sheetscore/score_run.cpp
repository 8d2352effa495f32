/*
 * Carries one run from the options to the exit status: read the inputs, score them, write the
 * results, then put the marked sheets in place. Reading and scoring finish before RunOutputs is
 * made, so unusable input ends the run with nothing written. One RunOutputs object goes through
 * the writing steps in a fixed order and is asked at the end what it wrote and which marked sheets
 * are missing. Each stage turns its own exceptions into a message on `err` and an exit status; the
 * summary reaches `out` only when all stages have passed.
 */
#include "recognisers/sheetscore/score_run.h"

#include <stdexcept>
#include <string>

#include "imagecore/file_exists.h"
#include "recognisers/common/record_files.h"
#include "recognisers/scoring/exam_results.h"
#include "recognisers/sheetscore/run_outputs.h"
#include "recognisers/sheetscore/summary_text.h"

namespace sheetscore {
namespace {

void warn(std::ostream& err, Language language, const scoring::Wording& warning) {
    err << "sheetscore: " << recognisers::in(language, {"ostrzeżenie: ", "warning: "})
        << recognisers::in(language, warning) << "\n";
}

// What one run reads, kept together because scoring needs it all and the key is needed again when
// the results are written.
struct Inputs {
    scoring::AnswerKey key;
    scoring::SheetMap map;
    scoring::Corrections corrections;
    scoring::Records records;
    int lastRecordNumber = 0;
};

// Everything is read and checked before anything is written.
Inputs readInputs(const Options& options) {
    Inputs in;
    in.key = scoring::readAnswerKeyFile(options.key);
    // Several --map options build up one map, added in the order given.
    for (const std::string& map : options.maps)
        in.map.add(scoring::readSheetMapFile(map));
    const std::string corrections =
        options.corrections.value_or(std::string(scoring::correctionsFileName));
    // A file named with --corrections is read even if it is missing, so that its absence is
    // reported as an error. The usual file is optional and is read only when it exists; otherwise
    // the corrections stay empty and just keep the file's name.
    if (options.corrections || FileExists(corrections))
        in.corrections = scoring::readCorrectionsFile(corrections);
    else
        in.corrections.file = corrections;
    in.records = scoring::readRecordsFile(recognisers::recordsFile);
    // The reader throws a bare string, which the handlers in runScoring would not catch. Turned
    // into an InputError it names the file and ends the run as unusableInput.
    try {
        in.lastRecordNumber = recognisers::readLastRecordNumber();
    } catch (const char* problem) {
        // The recognisers' own text, in English in either language.
        throw scoring::InputError(recognisers::lastRecordNumberFile, 0, {problem, problem});
    }
    return in;
}

scoring::ExamResults score(const Inputs& in, const Options& options, std::ostream& err,
                           bool progress) {
    scoring::ExamOptions examOptions;
    examOptions.absentGrade = options.absentGrade;
    examOptions.variantNumber = options.variantNumber;
    examOptions.lastRecordNumber = in.lastRecordNumber;
    if (progress) {
        // `err` is captured by reference and the language by value, so the callback may be used
        // only while the caller's stream lives, as it does during scoreExam. The carriage return
        // makes each count overwrite the last one, and the newline comes only with the final
        // count, such as 3 of 3, so that later messages start on a fresh line.
        examOptions.progress = [&err, language = options.language()](int done, int total) {
            err << "\r" << progressText(done, total, language) << (done == total ? "\n" : "")
                << std::flush;
        };
    }
    return scoring::scoreExam(in.key, in.records, in.map, in.corrections, examOptions);
}

// What the office is told when no marked sheet can be drawn: what is written, what is missing
// and what to do.
scoring::Wording noMarkedSheets(const std::string& reason, const std::string& directory) {
    return {"karty z kluczem nie powstały (" + reason +
                "). Wyniki i raport są zapisane, brakuje tylko kart z kluczem w " + directory +
                ". Żeby je dostać, uruchom sheetscore w katalogu roboczym rozpoznawania, w którym "
                "leżą wzorzec.bmp i obrazy kart (skanerNNNN.png)",
            "no marked sheets were drawn (" + reason +
                "). The results and the report are written; only the marked sheets in " +
                directory +
                " are missing. To get them, run sheetscore in the recognisers' working "
                "directory, where wzorzec.bmp and the sheet images (skanerNNNN.png) are"};
}

// Why scored sheets have no marked sheet, once the results are written.
void tellMissingMarkedSheets(std::ostream& err, Language language, const RunOutputs& outputs) {
    const examreport::MarkedSheets& sheets = outputs.markedSheets();
    // The reason for an unusable template is told once, with advice; problems listed separately
    // follow as their own warnings. Neither changes the exit status.
    if (!sheets.unusableTemplate.empty())
        warn(err, language,
             noMarkedSheets(sheets.unusableTemplate, outputs.markedSheetsDirectory()));
    for (const scoring::Wording& problem : sheets.problems)
        warn(err, language, problem);
}

}  // namespace

int runScoring(const Options& options, std::ostream& out, std::ostream& err, bool progress) {
    const Language language = options.language();
    // Declared outside the try block because the key and the results are still needed for writing.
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
    // Told before anything is written, so the warnings about the records are seen even when
    // writing fails.
    for (const scoring::InputWarning& warning : results.warnings)
        warn(err, language, scoring::warningText(warning));
    RunOutputs outputs(options);
    // A failure in these three steps is reported as leaving the earlier results unchanged, so a
    // step that replaces a result and can still fail afterwards does not belong in this block.
    try {
        outputs.prepare();
        outputs.drawMarkedSheets(in.key, results);
        outputs.write(in.key, results);
    } catch (const std::runtime_error& e) {
        err << "sheetscore: "
            << recognisers::in(language, {"nie zapisano wyników (poprzednie zostają bez zmian): ",
                                          "the results were not written (the earlier ones stay as "
                                          "they were): "})
            << e.what() << "\n";
        return failedWrite;
    }
    // The results are already in place by now, so a failure here needs a different message: only
    // the marked sheets are incomplete. The exit status is still failedWrite.
    try {
        outputs.placeMarkedSheets();
    } catch (const std::runtime_error& e) {
        const std::string directory = outputs.markedSheetsDirectory();
        err << "sheetscore: "
            << recognisers::in(
                   language,
                   scoring::Wording{"wyniki i raport są zapisane, ale karty z kluczem w " +
                                        directory + " nie są kompletne: ",
                                    "the results and the report are written, but the "
                                    "marked sheets in " +
                                        directory + " are not complete: "})
            << e.what() << "\n";
        return failedWrite;
    }
    tellMissingMarkedSheets(err, language, outputs);
    out << summaryText(results.summary, language) << resultsLine(outputs.written(), language);
    return done;
}

}  // namespace sheetscore
