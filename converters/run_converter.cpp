/*
 * Drives one conversion from command line to exit status. The options name the input and output;
 * conversion.read turns the input into a set in memory, and conversion.write runs inside the
 * output replacement, on the path handed to it. Failures arrive as exceptions, and where one is
 * caught decides the status.
 */
#include "converters/run_converter.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "converters/converter_options.h"
#include "platform/file_replacement.h"
#include "platform/heap_memory.h"
#include "platform/write_failures.h"

namespace converters {

namespace {

// Tells a caller that the input was read but the output could not be written.
constexpr int outputFailureStatus = 3;

platform::Durability outputDurability() {
    const char* scratch = std::getenv(scratchOutputVariable);
    return scratch != nullptr && std::string_view(scratch) == "1" ? platform::Durability::scratch
                                                                  : platform::Durability::onDisk;
}

// Trailing line ends and spaces go first, so that they do not turn into blanks: "a\nb\n" becomes
// "a b".
std::string oneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

int report(const std::string& program, const std::string& text, int status) {
    std::cerr << program << ": " << oneLine(text) << std::endl;
    return status;
}

}  // namespace

int runConverter(int argc, const char* const* argv, const Conversion& conversion) {
    platform::reportWriteFailuresAsErrors();
    platform::keepPageMemoryInHeap();
    if (program_info::answerInfoRequest(argc, argv, conversion.program))
        return 0;
    const std::string program =
        std::filesystem::path(argc > 0 ? argv[0] : "converter").filename().string();
    try {
        const ConverterOptions options =
            parseConverterOptions(argc, argv, conversion.outputExtension);
        const Space2d::Set image = conversion.read(options.input);
        // The inner handler keeps write failures apart from read failures, which would otherwise
        // share status 1.
        try {
            platform::replaceOutputFile(
                options.output, [&](const std::string& path) { conversion.write(image, path); },
                platform::LinkAtName::replace, outputDurability());
        } catch (const std::exception& e) {
            return report(program, e.what(), outputFailureStatus);
        }
        if (!options.quiet)
            std::cerr << program << ": " << options.input << " -> " << options.output << " ("
                      << image.space().width << " x " << image.space().rows() << ")" << std::endl;
        return 0;
    } catch (const std::invalid_argument& e) {
        // This handler must precede the one for std::exception, its base class, or usage errors
        // would end with status 1.
        return report(program, e.what(), 2);
    } catch (const std::exception& e) {
        return report(program, e.what(), 1);
    } catch (const std::string& text) {
        // Text can be thrown bare: BitmapT's += and *= throw C strings, which no std::exception
        // handler catches.
        return report(program, text, 1);
    } catch (const char* text) {
        return report(program, text, 1);
    }
}

}  // namespace converters
