// Normalising a generated sheet beside the library calls it cannot do without, in one run: a grey
// 300-dpi PNG against decoding it with libpng plus one tiled Otsu threshold; a grey 600-dpi PNG
// against its decode, a 2x reduction and that threshold; a 1-bit 300-dpi PNG through png2bmp's
// reading and writing, and png2bmp as a program (give SHEETNORMALISE_BENCH_TOOLS another build's
// tool directory to time that build's png2bmp on the same sheet). The process keeps its memory as
// the programs that normalise page after page do.
#include <benchmark/benchmark.h>
#include <png.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "converters/bmp_image.h"
#include "converters/png_image.h"
#include "converters/test_support/linked_normaliser.h"
#include "sheetnormalise/pix_handle.h"
#include "sheetnormalise/test_support/scanned_pictures.h"
#include "testsupport/child_usage.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

namespace fs = std::filesystem;
using sheetnormalise::PixHandle;

// One generated sheet as a grey 300-dpi, a grey 600-dpi and a 1-bit 300-dpi PNG, made once.
class SheetPictures {
  public:
    SheetPictures() {
        std::mt19937 rng(2012);
        const auto content = sheetgen::SheetContent::random(rng);
        const auto raster = sheetgen::drawSheet(content, sheetgen::Distortion::random(rng));
        sheetgen::writeBmp(raster, file("clean.bmp"));
        sheetgen::writePng(raster, file("bw300.png"));
        runScannedPictures({"scan", "grey300", "1", file("clean.bmp"), file("grey300.png")});
        runScannedPictures({"scan", "grey600", "1", file("clean.bmp"), file("grey600.png")});
    }
    std::string file(const std::string& name) const { return dir_.file(name).string(); }

  private:
    testsupport::TemporaryDirectory dir_;
};

const SheetPictures& pictures() {
    static const SheetPictures made;
    return made;
}

// An 8-bit grey PNG decoded by libpng into a Leptonica picture.
PixHandle decodedGrey(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_GRAY;
    PixHandle pix(
        pixCreate(static_cast<l_int32>(image.width), static_cast<l_int32>(image.height), 8));
    const auto stride = static_cast<png_int_32>(pixGetWpl(pix.get()) * 4);
    if (!png_image_finish_read(&image, nullptr, pixGetData(pix.get()), stride, nullptr))
        throw std::runtime_error(image.message);
    pixEndianByteSwap(pix.get());
    return pix;
}

// Leptonica's tiled Otsu threshold in tiles of 300 x 300 pixels, as its documentation suggests.
PixHandle otsuThresholded(PIX* grey) {
    PIX* binary = nullptr;
    pixOtsuAdaptiveThreshold(grey, 300, 300, 0, 0, 0.1f, nullptr, &binary);
    return PixHandle(binary);
}

// What png2bmp does in-process: read (normalising), write the 1-bit result.
void convert(benchmark::State& state, const std::string& input,
             void (*write)(const Space2d::Set&, const std::string&)) {
    const std::string output = pictures().file("out");
    for (auto _ : state)
        write(converters::readPng(input, converters::normaliseLinked), output);
    state.counters["MB"] = static_cast<double>(fs::file_size(input)) / 1e6;
}

void BM_NormaliseGreyPng300(benchmark::State& state) {
    convert(state, pictures().file("grey300.png"), converters::writePng);
}
BENCHMARK(BM_NormaliseGreyPng300)->Unit(benchmark::kMillisecond);

void BM_DecodeAndOtsuGreyPng300(benchmark::State& state) {
    const std::string input = pictures().file("grey300.png");
    for (auto _ : state)
        benchmark::DoNotOptimize(otsuThresholded(decodedGrey(input).get()));
}
BENCHMARK(BM_DecodeAndOtsuGreyPng300)->Unit(benchmark::kMillisecond);

void BM_NormaliseGreyPng600(benchmark::State& state) {
    convert(state, pictures().file("grey600.png"), converters::writePng);
}
BENCHMARK(BM_NormaliseGreyPng600)->Unit(benchmark::kMillisecond);

void BM_DecodeReduceAndOtsuGreyPng600(benchmark::State& state) {
    const std::string input = pictures().file("grey600.png");
    for (auto _ : state) {
        const PixHandle reduced(pixScaleAreaMap2(decodedGrey(input).get()));
        benchmark::DoNotOptimize(otsuThresholded(reduced.get()));
    }
}
BENCHMARK(BM_DecodeReduceAndOtsuGreyPng600)->Unit(benchmark::kMillisecond);

void BM_ConvertOneBitPng300(benchmark::State& state) {
    convert(state, pictures().file("bw300.png"), converters::writeBmpFile);
}
BENCHMARK(BM_ConvertOneBitPng300)->Unit(benchmark::kMillisecond);

// CPU time of the png2bmp program (its own process) per 1-bit sheet.
void BM_Png2bmpProgramOneBitPng300(benchmark::State& state) {
    const std::string tools = testsupport::toolDirectory("SHEETNORMALISE_BENCH_TOOLS", TOOL_DIR);
    const std::string input = pictures().file("bw300.png");
    const double cpuBefore = testsupport::childrenCpuMilliseconds();
    for (auto _ : state) {
        const auto run = testsupport::runProgram(fs::path(tools) / "png2bmp",
                                                 {"-Q", "-O", pictures().file("out.bmp"), input});
        if (run.status != 0)
            state.SkipWithError(run.err.c_str());
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(
        testsupport::childrenCpuMilliseconds() - cpuBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Png2bmpProgramOneBitPng300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
