/*
 * Turns the command line of sheetgen into an Options value. parseOptions takes the command and the
 * file by position, then walks the flags and hands their values to small parsers, which throw on
 * text they cannot use to the end. Whether answers and numbers fit a sheet is not checked here;
 * SheetContent::parse does that.
 */
#include "tools/sheetgen/sheetgen_options.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sheetgen {

const char* const usage =
    "usage: sheetgen template FILE\n"
    "       sheetgen sheet FILE [--seed N] [--answers 250x0|1|h] [--numbers A,B,C,D]\n"
    "                           [--clean] [--turn DEGREES] [--defect blot|missing-marker]\n"
    "                           [--black-first]\n"
    "       sheetgen --help | --version\n"
    "FILE ends in .bmp, .png or .tif. A sheet without --answers/--numbers gets\n"
    "random ones from the seed; without --clean it is shifted, turned, scaled and\n"
    "specked as a scanner would. --turn turns it further, counter-clockwise about\n"
    "the page centre (180: fed upside down). In --answers, h is an empty outline\n"
    "gone over with a heavy pen (it reads -1). A sheet without a defect prints the\n"
    "recognition result it must give.\n";

namespace {

unsigned parseSeed(const std::string& text) {
    std::size_t used = 0;
    const unsigned long value = std::stoul(text, &used);
    // stoul stops at the first character it cannot use: 7x gives 7 with used at 1 of 2 characters.
    if (used != text.size()) {
        throw std::invalid_argument("bad seed: " + text);
    }
    return static_cast<unsigned>(value);
}

double parseTurn(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::logic_error&) {
        // logic_error is the base of both exceptions stod throws, for text without a number and
        // for values out of range.
        used = 0;
    }
    // stod reads inf and nan as numbers, hence the isfinite test.
    if (used == 0 || used != text.size() || !std::isfinite(value)) {
        throw std::invalid_argument("bad turn: " + text);
    }
    return value;
}

std::array<int, numberCount> parseNumbers(const std::string& text) {
    std::array<int, numberCount> numbers{};
    std::istringstream in(text);
    // Starts as a comma so that the first number passes the same test as the others. A failed read
    // at the end of the text leaves it unchanged, so 1,2,3 is refused on reading the fourth
    // number.
    char comma = ',';
    for (int n = 0; n < numberCount; ++n) {
        if (comma != ',' || !(in >> numbers[n])) {
            throw std::invalid_argument("--numbers wants four numbers A,B,C,D");
        }
        in >> comma;
    }
    // The read after the fourth number must hit the end; in 1,2,3,4,5 it finds a comma instead.
    if (!in.eof()) {
        throw std::invalid_argument("--numbers wants four numbers A,B,C,D");
    }
    return numbers;
}

Defect parseDefect(const std::string& text) {
    if (text == "blot")
        return Defect::Blot;
    if (text == "missing-marker")
        return Defect::MissingMarker;
    throw std::invalid_argument("unknown defect: " + text);
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    // The size test comes first, so args[0] is not read from an empty list.
    if (args.size() < 2 || (args[0] != "template" && args[0] != "sheet")) {
        throw std::invalid_argument("expected 'template FILE' or 'sheet FILE'");
    }
    Options options;
    options.makeTemplate = args[0] == "template";
    options.file = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const bool hasValue = i + 1 < args.size();
        if (flag == "--clean") {
            options.clean = true;
        } else if (flag == "--black-first") {
            options.palette = BmpPalette::BlackFirst;
        } else if (!hasValue) {
            // The flags below all take a value, and this test lets them read args[++i] without a
            // check of their own. An unknown flag in last place also ends up here.
            throw std::invalid_argument("unknown option or missing value: " + flag);
        } else if (flag == "--seed") {
            options.seed = parseSeed(args[++i]);
        } else if (flag == "--turn") {
            options.turn = parseTurn(args[++i]);
        } else if (flag == "--answers") {
            options.answers = args[++i];
        } else if (flag == "--numbers") {
            options.numbers = parseNumbers(args[++i]);
            options.numbersGiven = true;
        } else if (flag == "--defect") {
            options.defect = parseDefect(args[++i]);
        } else {
            throw std::invalid_argument("unknown option: " + flag);
        }
    }
    return options;
}

}  // namespace sheetgen
