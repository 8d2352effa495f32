// The command line of sheetreview.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recognisers/sheetreview/review_language.h"

namespace sheetreview {

struct ReviewOptions {
    std::string toolDir;
    Language language = Language::polish;
    std::vector<std::string> maps;  // --map FILE, in the order given
    bool serve = false;
    // --variant-number N: the number (1 to 4) of blank forms that holds the variant; 0: variant A.
    int variantNumber = 0;
};

// The options of the arguments after the program name; nullopt with `problem` set when they are
// no valid command line.
std::optional<ReviewOptions> parseReviewOptions(const std::vector<std::string>& arguments,
                                                std::string& problem);

}  // namespace sheetreview
