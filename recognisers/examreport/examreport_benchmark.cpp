// The report's speed beside sheetscore's own, in one run: for 100,000 students of two variants
// and 50 questions, sheetscore without the report (records read, scored, wyniki.csv, wyniki.xlsx
// and oceny.txt written) beside the report (the analysis, the page and the two data files
// written by write and rename); and for 200 generated sheets, the marked sheets that sheetscore
// writes beside the annotated images that sheetreview writes of the same sheets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "platform/file_replacement.h"
#include "recognisers/examreport/report_files.h"
#include "recognisers/scoring/item_analysis.h"
#include "recognisers/scoring/test_support/generated_exam.h"
#include "recognisers/sheetread/test_support/sheet_batch.h"
#include "recognisers/sheetscore/score_run.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"

namespace {

namespace fs = std::filesystem;

constexpr int students = 100000;
constexpr int sheetCount = 200;

// klucz.txt of 50 questions (some of several answers, in part, a penalty, one cancelled) for
// variants 0 and 1, and records.txt of students whose chance of a right answer is their own.
const scoring::GeneratedExam& largeExam() {
    static const scoring::GeneratedExam made = [] {
        // Each variant's answer to each question: "A" ... "E", or two options.
        std::vector<std::string> answers[2];
        std::string key = "pytania = 50\nujemne = 0.25\nwielokrotne = czesciowo\nanulowane = 17\n";
        for (int variant = 0; variant < 2; ++variant) {
            key += "wariant " + std::to_string(variant) + " =";
            for (int q = 0; q < 50; ++q) {
                answers[variant].push_back(
                    q % 7 == 6 ? (variant == 0 ? "AC" : "BD")
                               : std::string(1, "ABCDE"[variant == 0 ? q % 5 : 4 - q % 5]));
                key += " " + answers[variant].back();
            }
            key += "\n";
        }
        std::mt19937 random(33);
        return scoring::GeneratedExam(key, students, [&](int, int variant) {
            const double ability = std::uniform_real_distribution<>(0.2, 0.95)(random);
            std::vector<std::string> marked;
            for (int q = 0; q < 50; ++q) {
                const bool right = std::bernoulli_distribution(ability)(random);
                marked.push_back(right ? answers[variant][q]
                                       : std::string(1, "ABCDE"[random() % 5]));
            }
            return scoring::markedValues(marked);
        });
    }();
    return made;
}

sheetscore::Options scoreOptions(bool report) {
    sheetscore::Options options;
    options.key = "klucz.txt";
    options.variantNumber = 3;
    options.report = report;
    return options;
}

void SheetscoreWithoutTheReport(benchmark::State& state) {
    fs::current_path(largeExam().dir());
    for (auto _ : state) {
        std::ostringstream out, err;
        if (sheetscore::runScoring(scoreOptions(false), out, err, false) != sheetscore::done)
            state.SkipWithError(err.str().c_str());
    }
}

// The scored exam, once: what the report is made from.
const scoring::ScoredExam& scored() {
    static const scoring::ScoredExam made(largeExam());
    return made;
}

void ReportPageAndDataFiles(benchmark::State& state) {
    const scoring::ScoredExam& exam = scored();
    const std::string out = largeExam().file("wyniki");
    fs::create_directories(examreport::reportDirectory(out));
    std::size_t pageBytes = 0;
    for (auto _ : state) {
        const scoring::ItemAnalysis analysis = scoring::analyseItems(exam.key, exam.results);
        const examreport::ReportData data{exam.key, exam.results, analysis, {}};
        for (const examreport::ReportText& file : examreport::reportTexts(out, data)) {
            platform::FileReplacement replacement(file.name);
            replacement.write(file.text);
            replacement.commit();
            pageBytes = std::max(pageBytes, file.text.size());
        }
    }
    state.counters["page_MB"] = static_cast<double>(pageBytes) / 1e6;
}

// 200 sheets read once by sheetread, and a key of 50 questions for them.
struct ReadSheets {
    ReadSheets() {
        std::string key = "pytania = 50\nwariant 0 =";
        for (int q = 0; q < 50; ++q)
            key += std::string(" ") + "ABCDE"[q % 5];
        testsupport::writeFile(batch.dir() / "klucz.txt", key + "\n");
        testsupport::runProgram(std::string(TOOL_DIR) + "/sheetread", {TOOL_DIR}, batch.dir());
    }
    SheetBatch batch{sheetCount};
};

const SheetBatch& readSheets() {
    static const ReadSheets made;
    return made.batch;
}

void SheetreviewAnnotatedImages(benchmark::State& state) {
    const SheetBatch& batch = readSheets();
    for (auto _ : state) {
        fs::remove_all(batch.dir() / "review");
        const auto run = testsupport::runProgram(std::string(TOOL_DIR) + "/sheetreview", {TOOL_DIR},
                                                 batch.dir());
        if (run.status != 0)
            state.SkipWithError("sheetreview failed");
    }
    state.counters["sheets_per_second"] =
        benchmark::Counter(sheetCount, benchmark::Counter::kIsIterationInvariantRate);
}

void SheetscoreMarkedSheets(benchmark::State& state) {
    const SheetBatch& batch = readSheets();
    std::size_t written = 0;
    for (auto _ : state) {
        fs::remove_all(batch.dir() / "wyniki");
        const auto run = testsupport::runProgram(std::string(TOOL_DIR) + "/sheetscore",
                                                 {"--key", "klucz.txt"}, batch.dir());
        if (run.status != 0)
            state.SkipWithError("sheetscore failed");
        written = static_cast<std::size_t>(
            std::distance(fs::directory_iterator(batch.dir() / "wyniki/raport/karty"), {}));
    }
    state.counters["sheets_per_second"] = benchmark::Counter(
        static_cast<double>(written), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(SheetscoreWithoutTheReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReportPageAndDataFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SheetreviewAnnotatedImages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(SheetscoreMarkedSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
