#include "converters/png_image.h"
#include "converters/run_converter.h"
#include "converters/tiff_image.h"

namespace {

constexpr program_info::Program program{
    "tiff2png",
    "Usage: tiff2png [-Q] [-O OUTPUT.png] INPUT.tif\n"
    "Writes a black-and-white TIFF image as a 1-bit PNG file, by default named after\n"
    "INPUT with .png, in the current directory.\n"
    "-Q is quiet. An image that is not black and white is refused (status 1); a\n"
    "wrong command line gives status 2.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"};

}  // namespace

int main(int argc, char** argv) {
    return runConverter(argc, argv, Conversion{program, ".png", readTiff, writePng});
}
