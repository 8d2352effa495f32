/*
 * Builds a directory of generated sheets once per process, runs the sheetreview program on it and
 * keeps the results for tests to inspect. The first call of reviewedDirectory() draws the sheets,
 * writes the counter and records.txt, and only then starts the program, whose status and output
 * are stored beside the input data. Later calls return the same object, so tests share one run.
 * readPng() is independent of this and loads an image into an RgbImage, whose pixels can then be
 * compared as packed numbers.
 */
#include "recognisers/sheetreview/test_support/review_fixture.h"

#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>

#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace sheetreview_testing {

namespace {

namespace fs = std::filesystem;
using namespace sheetgen;

std::string recordLine(const std::string& file, int n, const SheetContent& content) {
    return file + ";" + std::to_string(n) + ";" + expectedResult(content) + "\n";
}

std::unique_ptr<ReviewedDirectory> makeReviewed() {
    auto r = std::make_unique<ReviewedDirectory>();
    r->dir = fs::temp_directory_path() / ("sheetreview_test_" + std::to_string(::getpid()));
    // A leftover directory from an earlier process with the same id would mix its files into this
    // run.
    fs::remove_all(r->dir);
    fs::create_directories(r->dir);
    const auto at = [&](const std::string& name) { return (r->dir / name).string(); };

    writeBmp(drawTemplate(), at("wzorzec.bmp"));
    // The seed is fixed so that runs repeat. Both sheets draw from this one generator, so
    // reordering the random() calls changes their content.
    std::mt19937 rng(13);
    r->first = SheetContent::random(rng);
    // Marks questions 3, 44, 85 and so on, up to answerCount, as heavily outlined but not
    // answered.
    for (int i = 3; i < answerCount; i += 41) {
        r->first.heavyOutlines[i] = true;
        r->first.answers[i] = false;
    }
    r->firstDistortion = Distortion::random(rng);
    writeImage(drawSheet(r->first, r->firstDistortion), at("skaner0001.bmp"));
    const SheetContent second = SheetContent::random(rng);
    writeImage(drawSheet(second, Distortion::random(rng)), at("skaner0002.png"));
    writeImage(drawSheet({}, Distortion::none(), Defect::Blot), at("skaner0003.bmp"));
    writeImage(drawSheet({}, Distortion::none(), Defect::MissingMarker), at("skaner0005.bmp"));
    testsupport::writeFile(at("skaner0006.bmp"), "BM not really a bitmap");
    // The counter reaches 6, so the gap at number 4 lies inside the numbered range.
    testsupport::writeFile(at("lastRecordNumber.txt"), "6\n");

    SheetContent changed = second;
    // Flipping one answer makes the record disagree with the drawn sheet.
    changed.answers[0] = !changed.answers[0];
    r->records = recordLine("skaner0001.bmp", 1, second) +
                 recordLine("skaner0001.bmp", 1, r->first) +
                 recordLine("skaner0002.png", 2, changed);
    testsupport::writeFile(at("records.txt"), r->records);

    const testsupport::ProgramResult run =
        testsupport::runProgram(std::string(TOOL_DIR) + "/sheetreview", {TOOL_DIR}, r->dir);
    r->status = run.status;
    r->out = run.out;
    r->err = run.err;
    return r;
}

std::unique_ptr<ReviewedDirectory>& reviewed() {
    static std::unique_ptr<ReviewedDirectory> instance;
    return instance;
}

}  // namespace

const ReviewedDirectory& reviewedDirectory() {
    if (!reviewed()) {
        reviewed() = makeReviewed();
        // Registered after the static pointer was constructed, so this handler runs before that
        // pointer is destroyed.
        std::atexit([] {
            // An exception leaving an exit handler would terminate the process, so errors go here.
            std::error_code ignored;
            fs::remove_all(reviewed()->dir, ignored);
        });
    }
    return *reviewed();
}

unsigned RgbImage::pixel(int x, int y) const {
    // Widened before multiplying, so the product is not computed in int. With width 10, pixel (2,
    // 1) starts at byte 36.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
}

RgbImage readPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error("cannot read " + file.string() + ": " + image.message);
    // Must be set before PNG_IMAGE_SIZE, which computes the buffer size from it.
    image.format = PNG_FORMAT_RGB;
    RgbImage result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        throw std::runtime_error("cannot decode " + file.string() + ": " + image.message);
    }
    return result;
}

}  // namespace sheetreview_testing
