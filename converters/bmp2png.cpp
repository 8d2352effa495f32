/*
 * Hands runConverter what sets this converter apart: its name and help text, the default output
 * extension, a reader for BMP files and a writer for PNG files. Whatever status runConverter
 * returns becomes the exit status.
 */
#include "converters/bmp_image.h"
#include "converters/png_image.h"
#include "converters/run_converter.h"

namespace {

constexpr program_info::Program program{
    "bmp2png",
    "Usage: bmp2png [-Q] [-O OUTPUT.png] INPUT.bmp\n"
    "Writes a 1-bit BMP image as a 1-bit PNG file, by default named after INPUT\n"
    "with .png, in the current directory.\n"
    "-Q is quiet. An image that is not black and white is refused (status 1); a\n"
    "wrong command line gives status 2.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"};

}  // namespace

int main(int argc, char** argv) {
    using converters::Conversion, converters::readBmpFile, converters::runConverter,
        converters::writePng;
    return runConverter(argc, argv, Conversion{program, ".png", readBmpFile, writePng});
}
