#pragma once

#include <string>

namespace converters {

struct ConverterOptions {
    bool quiet = false;
    std::string input;
    std::string output;
};

// Command line: [-Q] [-O output] input. Without -O the output is the input's base name with
// `outputExtension` in the current directory. Throws std::invalid_argument with the usage text,
// or naming the output when it is the input's own file.
ConverterOptions parseConverterOptions(int argc, const char* const* argv,
                                       const std::string& outputExtension);

}  // namespace converters
