/*
 * Reads the command line in one pass from left to right. A flag sets its field, an option with a
 * value also consumes the next argument, and everything else is collected and must come to exactly
 * one tool directory. The first mistake found ends the parse with its text in `problem`, which a
 * valid command line leaves untouched.
 */
#include "recognisers/sheetreview/review_options.h"

namespace sheetreview {

std::optional<ReviewOptions> parseReviewOptions(const std::vector<std::string>& arguments,
                                                std::string& problem) {
    ReviewOptions options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--english") {
            options.language = Language::english;
        } else if (argument == "--serve") {
            options.serve = true;
        } else if (argument == "--map") {
            // The next argument is the file whatever it looks like: --map --serve names a file
            // called --serve.
            if (++i == arguments.size()) {
                problem = "--map needs a file";
                return std::nullopt;
            }
            options.maps.push_back(arguments[i]);
        } else if (argument == "--variant-number") {
            const bool given = ++i < arguments.size();
            // One character from 1 to 4 passes, so 5, 12 and an empty argument are refused.
            // `given` is tested first because arguments[i] is out of range without it.
            if (!given || arguments[i].size() != 1 || arguments[i][0] < '1' ||
                arguments[i][0] > '4') {
                problem = "--variant-number needs the number 1 to 4 of the sheet's four numbers";
                return std::nullopt;
            }
            options.variantNumber = arguments[i][0] - '0';
        } else if (argument.size() > 1 && argument[0] == '-') {
            problem = "unknown option " + argument;
            return std::nullopt;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 1) {
        problem = positional.empty() ? "the tool directory is missing"
                                     : "one tool directory only, not " + positional.back();
        return std::nullopt;
    }
    options.toolDir = positional.front();
    return options;
}

}  // namespace sheetreview
