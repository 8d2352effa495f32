/*
 * Supplies the png2bmp program's help text, a reader that chooses by file extension and the BMP
 * writer, and leaves options, error reporting and output replacement to runConverter.
 */
#include <filesystem>

#include "converters/bmp_image.h"
#include "converters/module_normaliser.h"
#include "converters/png_image.h"
#include "converters/run_converter.h"

namespace {

constexpr program_info::Program program{
    "png2bmp",
    "Usage: png2bmp [-Q] [-O OUTPUT.bmp] INPUT.png\n"
    "Writes a PNG image of a sheet as a 1-bit BMP file, by default named after\n"
    "INPUT with .bmp, in the current directory.\n"
    "A grey or colour image, or one at another resolution (150 to 1200 dpi), is\n"
    "made black and white at 300 dpi; so is a BMP file, INPUT.bmp. -Q is quiet. An\n"
    "image that cannot be read is refused (status 1); a wrong command line, also an\n"
    "OUTPUT that is INPUT, gives status 2.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"};

// A BMP (a grey or colour scan, as sheetread hands one over) goes to the normalisation whole.
Space2d::Set readSheetPicture(const std::string& path) {
    using converters::normaliseThroughModule;
    // The name alone decides, by an exact match: a PNG named scan.bmp is normalised too, while
    // scan.BMP goes to readPng. That reader calls the same normaliser itself when the picture is
    // not 1-bit grey at sheet resolution.
    return std::filesystem::path(path).extension() == ".bmp"
               ? normaliseThroughModule(path)
               : converters::readPng(path, normaliseThroughModule);
}

}  // namespace

int main(int argc, char** argv) {
    using converters::Conversion, converters::runConverter, converters::writeBmpFile;
    return runConverter(argc, argv, Conversion{program, ".bmp", readSheetPicture, writeBmpFile});
}
