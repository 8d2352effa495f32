// sheetgen: draws the answer-sheet template and filled-in sample sheets.
#include <exception>
#include <iostream>
#include <random>

#include "platform/write_failures.h"
#include "program_info/program_info.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"
#include "tools/sheetgen/sheetgen_options.h"

namespace {

// Draws random content even when the options replace it, so the generator has advanced equally and
// a seed gives the same distortion with or without --answers and --numbers.
sheetgen::SheetContent contentFor(const sheetgen::Options& options, std::mt19937& rng) {
    sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
    // Either option alone drops all the random content: the part not given becomes zeros.
    if (options.answers || options.numbersGiven) {
        const std::string noAnswers(sheetgen::answerCount, '0');
        content =
            sheetgen::SheetContent::parse(options.answers.value_or(noAnswers), options.numbers);
    }
    return content;
}

void run(const sheetgen::Options& options) {
    if (options.makeTemplate) {
        sheetgen::writeImage(sheetgen::drawTemplate(), options.file, options.palette);
        return;
    }
    std::mt19937 rng(options.seed);
    const sheetgen::SheetContent content = contentFor(options, rng);
    auto distortion =
        options.clean ? sheetgen::Distortion::none() : sheetgen::Distortion::random(rng);
    // Added after the choice above, so --turn also works on a --clean sheet.
    distortion.angleDegrees += options.turn;
    sheetgen::writeImage(sheetgen::drawSheet(content, distortion, options.defect), options.file,
                         options.palette);
    if (options.defect == sheetgen::Defect::None) {
        std::cout << sheetgen::expectedResult(content) << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    platform::reportWriteFailuresAsErrors();
    if (program_info::answerInfoRequest(argc, argv, {"sheetgen", sheetgen::usage}))
        return 0;
    // Exit code 2 means invalid input, including content that SheetContent::parse refuses inside
    // run; 1 means another failure. invalid_argument derives from std::exception, so its handler
    // must come first.
    try {
        run(sheetgen::parseOptions({argv + 1, argv + argc}));
        return 0;
    } catch (const std::invalid_argument& e) {
        std::cerr << "sheetgen: " << e.what() << '\n' << sheetgen::usage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "sheetgen: " << e.what() << '\n';
        return 1;
    }
}
