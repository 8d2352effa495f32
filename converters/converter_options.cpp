/*
 * Reads a converter's command line in one pass, each argument filling the quiet flag, the output
 * or the input. Only then does it derive a missing output name from the input and compare the two
 * files, since both steps need the finished input. A command line it refuses ends as
 * std::invalid_argument.
 */
#include "converters/converter_options.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace converters {

namespace {

std::invalid_argument usage(const std::string& program, const std::string& outputExtension) {
    return std::invalid_argument("usage: " + program + " [-Q] [-O output" + outputExtension +
                                 "] input");
}

}  // namespace

ConverterOptions parseConverterOptions(int argc, const char* const* argv,
                                       const std::string& outputExtension) {
    const std::string program =
        std::filesystem::path(argc > 0 ? argv[0] : "converter").filename().string();
    ConverterOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Each name is taken only while its slot is empty, so a second input, a repeated -O or a
        // -O at the very end falls through to the usage error.
        if (argument == "-Q")
            options.quiet = true;
        else if (argument == "-O" && i + 1 < argc && options.output.empty())
            options.output = argv[++i];
        else if (!argument.starts_with('-') && options.input.empty())
            options.input = argument;
        else
            throw usage(program, outputExtension);
    }
    // An input such as "scans/" has no file name to derive an output from.
    if (options.input.empty() ||
        (options.output.empty() && std::filesystem::path(options.input).filename().empty()))
        throw usage(program, outputExtension);
    if (options.output.empty())
        options.output = std::filesystem::path(options.input)
                             .filename()
                             .replace_extension(outputExtension)
                             .string();
    // With the error code, an output that does not exist yet gives false instead of an exception.
    std::error_code error;
    if (std::filesystem::equivalent(options.input, options.output, error))
        throw std::invalid_argument("the output " + options.output +
                                    " would replace the input; name another with -O");
    return options;
}

}  // namespace converters
