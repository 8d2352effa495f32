// Pages per second of sheetimport on a 100-page PDF of 1-bit CCITT G4 scans (made by img2pdf
// from generated sheets), and on a 20-page PDF of grey JPEG scans (PIL and img2pdf) beside the
// library figure of one such page: Leptonica decoding the JPEG plus its tiled Otsu threshold.
// Each run goes into an empty directory. The benchmark process keeps its memory as sheetimport
// does, so that the library figure is not that of a process faulting in every page afresh.
#include <benchmark/benchmark.h>
#include <leptonica/allheaders.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "sheetnormalise/pix_handle.h"
#include "sheetnormalise/test_support/scanned_pictures.h"
#include "testsupport/child_usage.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

namespace fs = std::filesystem;

constexpr int pageCount = 100;

// Generated sheets as 1-bit TIFF files, `count` of them.
std::vector<std::string> sheetTiffs(const testsupport::TemporaryDirectory& dir, int count) {
    std::mt19937 rng(2026);
    std::vector<std::string> tiffs;
    for (int k = 1; k <= count; ++k) {
        const auto content = sheetgen::SheetContent::random(rng);
        const auto distortion = sheetgen::Distortion::random(rng);
        const fs::path tiff = dir.file("sheet" + std::to_string(1000 + k) + ".tif");
        sheetgen::writeTiff(sheetgen::drawSheet(content, distortion), tiff.string());
        tiffs.push_back(tiff.string());
    }
    return tiffs;
}

// A PDF made once per process, and a directory to import it into.
class Batch {
  public:
    Batch(int pages, bool greyJpeg) : pages_(pages) {
        std::vector<std::string> pictures = sheetTiffs(dir_, pages);
        if (greyJpeg)  // as a grey scanner delivers them: JPEG pages at 300 dpi
            pictures = greyJpegs(pictures);
        pictures.insert(pictures.begin(), {"-o", pdf().string()});
        made_ = testsupport::runProgram("/usr/bin/img2pdf", pictures).status == 0;
        fs::create_directories(work());
    }

    bool made() const { return made_; }
    int pages() const { return pages_; }
    fs::path pdf() const { return dir_.file("batch.pdf"); }
    fs::path firstPageJpeg() const { return dir_.file("sheet1001.jpg"); }
    fs::path work() const { return dir_.file("work"); }

    void clearWork() const {
        fs::remove_all(work());
        fs::create_directories(work());
    }

  private:
    // The sheets as scanned_pictures.py scans them in grey (tinted paper, grey ink, blur, noise),
    // JPEG at quality 85.
    static std::vector<std::string> greyJpegs(const std::vector<std::string>& tiffs) {
        std::vector<std::string> args{"scan", "greyjpeg300", "2026"};
        std::vector<std::string> jpegs;
        for (const std::string& tiff : tiffs) {
            jpegs.push_back(fs::path(tiff).replace_extension(".jpg").string());
            args.insert(args.end(), {tiff, jpegs.back()});
        }
        runScannedPictures(args);
        return jpegs;
    }

    testsupport::TemporaryDirectory dir_;
    int pages_;
    bool made_ = false;
};

const Batch& g4Batch() {
    static const Batch batch(100, false);
    return batch;
}

const Batch& greyJpegBatch() {
    static const Batch batch(20, true);
    return batch;
}

void importPdf(benchmark::State& state, const Batch& batch) {
    if (!batch.made()) {
        state.SkipWithError("the PDF could not be made");
        return;
    }
    const std::string tools = testsupport::toolDirectory("SHEETIMPORT_BENCH_TOOLS", TOOL_DIR);
    const double cpuBefore = testsupport::childrenCpuMilliseconds();
    for (auto _ : state) {
        state.PauseTiming();
        batch.clearWork();
        state.ResumeTiming();
        const auto run = testsupport::runProgram(fs::path(tools) / "sheetimport",
                                                 {batch.pdf().string()}, batch.work());
        if (run.status != 0) {
            state.SkipWithError("sheetimport failed");
            return;
        }
    }
    state.counters["pages_per_second"] =
        benchmark::Counter(batch.pages(), benchmark::Counter::kIsIterationInvariantRate);
    const double cpuMs = (testsupport::childrenCpuMilliseconds() - cpuBefore) /
                         static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_page"] = cpuMs / batch.pages();
    state.counters["pages_per_cpu_second"] = batch.pages() / (cpuMs / 1000.0);
}

void SheetimportOfG4Pdf(benchmark::State& state) {
    importPdf(state, g4Batch());
}

void SheetimportOfGreyJpegPdf(benchmark::State& state) {
    importPdf(state, greyJpegBatch());
}

// The library figure of one grey JPEG page: Leptonica decodes it and thresholds it by tiled
// Otsu in tiles of 300 x 300 pixels.
void DecodeAndOtsuOfAGreyJpegPage(benchmark::State& state) {
    const Batch& batch = greyJpegBatch();
    if (!batch.made()) {
        state.SkipWithError("the PDF could not be made");
        return;
    }
    const std::string jpeg = testsupport::readFile(batch.firstPageJpeg());
    const auto* bytes = reinterpret_cast<const l_uint8*>(jpeg.data());
    for (auto _ : state) {
        const sheetnormalise::PixHandle grey(pixReadMem(bytes, jpeg.size()));
        PIX* binary = nullptr;
        pixOtsuAdaptiveThreshold(grey.get(), 300, 300, 0, 0, 0.1f, nullptr, &binary);
        const sheetnormalise::PixHandle thresholded(binary);
        benchmark::DoNotOptimize(thresholded.get());
    }
}

BENCHMARK(SheetimportOfG4Pdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(SheetimportOfGreyJpegPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(DecodeAndOtsuOfAGreyJpegPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
