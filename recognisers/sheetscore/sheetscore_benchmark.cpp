// The speed of sheetscore on a large exam, side by side with its yardsticks: 100,000 records of
// two variants under a 50-question key, read, scored and written as wyniki.csv and oceny.txt,
// against `wc -l` on the same records.txt; and wyniki.xlsx against a bare C program that writes
// the same cells with libxlsxwriter.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <random>
#include <string>

#include "platform/file_replacement.h"
#include "recognisers/scoring/exam_results.h"
#include "recognisers/scoring/sheet_code.h"
#include "recognisers/scoring/test_support/generated_exam.h"
#include "recognisers/sheetscore/results_files.h"
#include "recognisers/sheetscore/results_table.h"
#include "recognisers/sheetscore/test_support/bare_workbook.h"
#include "testsupport/program_run.h"

namespace {

namespace fs = std::filesystem;

constexpr int recordCount = 100000;
constexpr int questions = 50;

// The exam's files, made once: klucz.txt and records.txt with random answers (blanks and double
// marks among them, now and then an ambiguous mark), the variant in the third number.
const scoring::GeneratedExam& exam() {
    static const scoring::GeneratedExam made = [] {
        std::string key = "pytania = 50\nujemne = 0.25\nwielokrotne = czesciowo\nwariant 0 =";
        std::string other = "\nwariant 1 =";
        for (int q = 0; q < questions; ++q) {
            key += q % 10 == 9 ? " BD" : std::string(" ") + static_cast<char>('A' + q % 5);
            other += q % 10 == 9 ? " AC" : std::string(" ") + static_cast<char>('E' - q % 5);
        }
        std::mt19937 random(20270120);
        return scoring::GeneratedExam(key + other + "\n", recordCount, [&](int, int) {
            std::vector<int> values(scoring::recordedAnswers, 0);
            for (int q = 0; q < questions; ++q) {
                const unsigned draw = random() % 20;
                if (draw < 17)
                    values[q * 5 + draw % 5] = 1;
                if (draw == 18)
                    values[q * 5 + 1] = values[q * 5 + 3] = 1;
                if (draw == 19)
                    values[q * 5 + 2] = -1;
            }
            return values;
        });
    }();
    return made;
}

void WcLinesOfRecords(benchmark::State& state) {
    const std::string records = exam().file("records.txt");
    for (auto _ : state) {
        const auto run = testsupport::runProgram("/usr/bin/wc", {"-l", records});
        if (run.status != 0)
            state.SkipWithError("wc failed");
    }
}

void SheetscoreReadScoreCsvAndGrades(benchmark::State& state) {
    for (auto _ : state) {
        scoring::ScoredExam scored(exam());
        // Written as sheetscore writes them: a temporary file each, synced and renamed, the rows
        // let go meanwhile.
        platform::FileReplacement csv(exam().file("wyniki.csv"));
        sheetscore::writeResultsCsv(csv, scored.key, scored.results);
        platform::FileReplacement grades(exam().file("oceny.txt"));
        grades.write(sheetscore::gradeList(scored.results));
        const sheetscore::RowRelease release(std::move(scored.results.rows));
        csv.commit();
        grades.commit();
    }
}

const scoring::ScoredExam& scoredExam() {
    static const scoring::ScoredExam made(exam());
    return made;
}

// The cells of the results table as the bare C program takes them.
class BareCells : public sheetscore::CellWriter {
  public:
    void empty() override { cells.push_back({0, nullptr, 0}); }
    void text(std::string_view text) override {
        cells.push_back({1, texts.emplace_back(text).c_str(), 0});
    }
    void number(long long tenThousandths) override {
        cells.push_back({2, nullptr, static_cast<double>(tenThousandths) / 10000.0});
    }
    std::vector<bare_cell> cells;
    std::deque<std::string> texts;
};

void WorkbookBySheetscore(benchmark::State& state) {
    const std::string path = exam().file("wyniki.xlsx");
    for (auto _ : state)
        sheetscore::writeResultsWorkbook(path, scoredExam().key, scoredExam().results);
}

void WorkbookByBareC(benchmark::State& state) {
    const scoring::ScoredExam& scored = scoredExam();
    BareCells table;
    for (const std::string& name : sheetscore::resultsHeader(scored.key))
        table.text(name);
    for (const scoring::ResultRow& row : scored.results.rows)
        sheetscore::writeRowCells(row, scored.key.questionCount, table);
    const int columns = static_cast<int>(sheetscore::resultsHeader(scored.key).size());
    const int rows = static_cast<int>(table.cells.size()) / columns;
    const std::string path = exam().file("bare.xlsx");
    for (auto _ : state) {
        if (bare_write_workbook(path.c_str(), table.cells.data(), rows, columns) != 0)
            state.SkipWithError("bare workbook failed");
    }
}

BENCHMARK(WcLinesOfRecords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SheetscoreReadScoreCsvAndGrades)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WorkbookBySheetscore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(WorkbookByBareC)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
