// Time to recognise one generated 300-dpi sheet (markers and all 279 fields), and its two
// parts: the component survey of the whole sheet and the decisions of its 278 fields, each
// beside its pixel-by-pixel reference. The decisions are timed on one thread and, as a sheet
// is read, shared by every core; times that span several threads are wall-clock times.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "recognition/component_survey.h"
#include "recognition/parallel_fields.h"
#include "recognition/pointwise_survey.h"
#include "recognition/sheet_reading.h"
#include "recognition/test_img.h"
#include "recognition/test_support/pointwise_field.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/raster_set.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

// Runs setup(300) on a generated template in a directory of its own.
void setupFromGeneratedTemplate() {
    // Entered before the template is written, because the file name is relative; setup has to run
    // while the directory still exists.
    const testsupport::TemporaryDirectory dir(testsupport::TemporaryDirectory::Enter::yes);
    sheetgen::writeBmp(sheetgen::drawTemplate(), "wzorzec.bmp");
    TestImg::setup(300);
}

// One generated sheet, drawn once.
const TestImg& generatedSheet() {
    // Built on the first call and kept for all benchmarks. If the lambda throws, the variable
    // stays uninitialised and the next call tries again.
    static const TestImg sheet = [] {
        if (TestImg::fields.empty())
            setupFromGeneratedTemplate();
        // A fixed seed gives the same sheet on each run of a build. Content and distortion draw
        // from the one generator in turn, so swapping them would change the sheet.
        std::mt19937 rng(7);
        const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
        TestImg drawn;
        // Assigns only the point set inside the TestImg; the rest of the object stays as
        // constructed.
        static_cast<Space2d::Set&>(drawn) =
            sheetgen::toSet(sheetgen::drawSheet(content, sheetgen::Distortion::random(rng)));
        // A misread sheet would make the timings meaningless, so the result is compared once,
        // before any loop starts.
        if (drawn.extractFields(250) != sheetgen::expectedResult(content))
            throw std::runtime_error("the benchmark sheet is misread");
        return drawn;
    }();
    return sheet;
}

void extractFieldsOfASheet(benchmark::State& state) {
    // Fetched outside the loop, so that drawing the sheet is not timed.
    const TestImg& sheet = generatedSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet.extractFields(250));
}

template <class Survey>
void surveyOfASheet(benchmark::State& state) {
    const TestImg& sheet = generatedSheet();
    for (auto _ : state) {
        // A survey is used up once next() returns false, so each iteration builds a new one and
        // its construction counts towards the time.
        Survey survey(sheet);
        int components = 0;
        while (survey.next())
            ++components;
        benchmark::DoNotOptimize(components);
    }
}

void componentSurveyOfASheet(benchmark::State& state) {
    surveyOfASheet<recognition::ComponentSurvey>(state);
}
void pointwiseSurveyOfASheet(benchmark::State& state) {
    surveyOfASheet<recognition::PointwiseSurvey>(state);
}

template <class Decide>
void fieldDecisionsOfASheet(benchmark::State& state, Decide decide) {
    const TestImg& sheet = generatedSheet();
    // Read once before timing: it supplies the position of each field, so the loop measures the
    // decisions alone.
    const recognition::SheetReading reading = sheet.readSheet();
    for (auto _ : state) {
        int sum = 0;
        for (std::size_t i = 0; i < reading.fields.size(); ++i)
            if (reading.fields[i].verdict)
                sum += decide(sheet, static_cast<int>(i), reading.fields[i]);
        benchmark::DoNotOptimize(sum);
    }
}

void fieldDecisions(benchmark::State& state) {
    fieldDecisionsOfASheet(state,
                           [](const TestImg& sheet, int i, const recognition::FieldReading& f) {
                               return sheet.extractField(i, f.x, f.y);
                           });
}
void fieldDecisionsOnEveryCore(benchmark::State& state) {
    const TestImg& sheet = generatedSheet();
    const recognition::SheetReading reading = sheet.readSheet();
    // Packs the indices of the judged fields without gaps, since forEachInParallel hands out 0 ..
    // count - 1. Task k then works on field judged[k].
    std::vector<int> judged;
    for (std::size_t i = 0; i < reading.fields.size(); ++i)
        if (reading.fields[i].verdict)
            judged.push_back(static_cast<int>(i));
    // One slot per field: no two tasks write to the same element, so no lock is needed.
    std::vector<int> verdicts(reading.fields.size());
    for (auto _ : state) {
        // The helper threads are started and joined in every iteration, so their cost is part of
        // the time.
        recognition::forEachInParallel(
            static_cast<int>(judged.size()), recognition::fieldThreads(), [&](int k) {
                const recognition::FieldReading& f = reading.fields[judged[k]];
                verdicts[judged[k]] = sheet.extractField(judged[k], f.x, f.y);
            });
        benchmark::DoNotOptimize(verdicts.data());
    }
    state.counters["threads"] = recognition::fieldThreads();
}
void pointwiseFieldDecisions(benchmark::State& state) {
    fieldDecisionsOfASheet(state,
                           [](const TestImg& sheet, int i, const recognition::FieldReading& f) {
                               return pointwise::fieldVerdict(sheet, i, f.x, f.y);
                           });
}

}  // namespace

// Wall-clock time, because the default CPU time covers the main thread only and would leave out
// work done on helpers.
BENCHMARK(extractFieldsOfASheet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(componentSurveyOfASheet)->Unit(benchmark::kMillisecond);
BENCHMARK(pointwiseSurveyOfASheet)->Unit(benchmark::kMillisecond);
BENCHMARK(fieldDecisions)->Unit(benchmark::kMillisecond);
BENCHMARK(fieldDecisionsOnEveryCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(pointwiseFieldDecisions)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
