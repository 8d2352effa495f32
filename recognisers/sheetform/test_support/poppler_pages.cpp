/*
 * Gets pages out of a PDF as 1-bit rasters in two steps: renderPages has pdftoppm write grey PGM
 * files, and readPnm thresholds one of them. Both throw on unexpected results, so a test never
 * compares against missing or partial pages.
 */
#include "recognisers/sheetform/test_support/poppler_pages.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "testsupport/program_run.h"

namespace sheetform_test {
namespace {

namespace fs = std::filesystem;

// The next header field of a PNM file: a number, after blanks and comments.
int headerNumber(std::istream& in) {
    in >> std::ws;
    // Several comment lines may follow one another, so blanks are skipped again after each.
    while (in.peek() == '#') {
        std::string comment;
        std::getline(in, comment);
        in >> std::ws;
    }
    // A failed read leaves -1 or 0, and readPnm refuses both as a size or as the largest grey
    // value.
    int value = -1;
    in >> value;
    return value;
}

}  // namespace

std::vector<fs::path> renderPages(const fs::path& pdf, const fs::path& scratch, int first, int last,
                                  int dpi) {
    fs::create_directories(scratch);
    const std::string prefix = (scratch / "page").string();
    const auto run = testsupport::runProgram(
        "/usr/bin/pdftoppm", {"-r", std::to_string(dpi), "-gray", "-f", std::to_string(first), "-l",
                              std::to_string(last), pdf.string(), prefix});
    if (run.status != 0)
        throw std::runtime_error("pdftoppm failed: " + run.err);
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(scratch)) {
        if (entry.path().filename().string().starts_with("page-"))
            pages.push_back(entry.path());
    }
    // pdftoppm pads the page numbers to one width, so the names sort in page order.
    std::sort(pages.begin(), pages.end());
    // Page files left in scratch by an earlier call are counted too, so each call needs a
    // directory without any.
    if (pages.size() != static_cast<std::size_t>(last - first + 1))
        throw std::runtime_error("pdftoppm wrote " + std::to_string(pages.size()) + " pages");
    return pages;
}

sheetgen::BitRaster readPnm(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    in >> magic;
    const int width = headerNumber(in);
    const int height = headerNumber(in);
    // The header order is width, height, largest grey. That last number is read inside this
    // condition, so it has to be evaluated before the pixels are reached.
    if (magic != "P5" || headerNumber(in) != 255 || width <= 0 || height <= 0)
        throw std::runtime_error(file.string() + " is not an 8-bit PGM");
    // Exactly one byte is dropped: skipping all white space could swallow pixels whose values look
    // like blanks.
    in.get();  // the one blank before the pixels
    std::vector<unsigned char> row(width);
    sheetgen::BitRaster raster(width, height);
    for (int top = 0; top < height; ++top) {
        if (!in.read(reinterpret_cast<char*>(row.data()), width))
            throw std::runtime_error(file.string() + " is truncated");
        for (int x = 0; x < width; ++x) {
            // In a PGM 0 is black, so 127 becomes ink and 128 stays paper. The file starts with
            // the top row and the raster with the bottom one, so file row 0 goes to height - 1.
            if (row[x] < 128)
                raster.set(x, height - 1 - top);
        }
    }
    return raster;
}

}  // namespace sheetform_test
