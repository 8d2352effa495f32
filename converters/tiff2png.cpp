/*
 * Builds the command-line program that turns a one-page TIFF picture into a 1-bit PNG file. main
 * supplies the reader, the writer and the default extension, and the shared runner does everything
 * else, including the exit status.
 */
#include "converters/module_normaliser.h"
#include "converters/png_image.h"
#include "converters/run_converter.h"
#include "converters/tiff_image.h"

namespace {

constexpr program_info::Program program{
    "tiff2png",
    "Usage: tiff2png [-Q] [-O OUTPUT.png] INPUT.tif\n"
    "Writes a TIFF image of a sheet as a 1-bit PNG file, by default named after\n"
    "INPUT with .png, in the current directory.\n"
    "A grey or colour image, or one at another resolution (150 to 1200 dpi), is\n"
    "made black and white at 300 dpi. -Q is quiet. An image that cannot be read is\n"
    "refused (status 1), and so is a file of several pages (take it with\n"
    "sheetimport); a wrong command line gives status 2.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"};

}  // namespace

int main(int argc, char** argv) {
    using converters::Conversion, converters::normaliseThroughModule, converters::readTiff,
        converters::runConverter, converters::writePng;
    // The lambda binds the normaliser to readTiff without a capture, so it still converts to the
    // plain function pointer that Conversion holds.
    return runConverter(
        argc, argv,
        Conversion{program, ".png",
                   [](const std::string& path) { return readTiff(path, normaliseThroughModule); },
                   writePng});
}
