#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recognisers/sheetform/form_wording.h"
#include "recognisers/sheetform/sheet_numbers.h"

namespace sheetform {

// The command line of sheetform.
struct Options {
    enum class Command { Forms, Template };
    Command command = Command::Forms;
    std::string file;
    std::string title;  // the language's default title unless given
    Language language = Language::Polish;
    // forms without a numbers file: the first page's numbers, the page count and the
    // number (0..3) that counts up from page to page, if any
    SheetNumbers numbers{};
    int pageCount = 1;
    std::optional<int> serial;
    std::optional<std::string> numbersFile;
};

// Throws std::invalid_argument with a message for the user.
Options parseOptions(const std::vector<std::string>& args);

// The numbers of every page: from the numbers file, or counted from the options.
// Throws std::invalid_argument for numbers or a page count that cannot be printed,
// std::runtime_error when the numbers file cannot be read.
std::vector<SheetNumbers> pageNumbers(const Options& options);

extern const char* const usage;

}  // namespace sheetform
