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
    // What the forms' four numbers are: none (blank forms), as given (--numbers,
    // --numbers-file), or a sheet code (--serial, --students).
    enum class Numbers { none, given, serial, students };

    Command command = Command::Forms;
    std::string file;
    std::string title;  // the language's default title unless given
    Language language = Language::Polish;
    Numbers numbers = Numbers::none;
    // none and given: the numbers of every page and the page count, or the numbers file
    SheetNumbers given{};
    int pageCount = 1;
    std::optional<std::string> numbersFile;
    // serial and students
    int variants = 1;
    std::optional<int> serialFrom;
    std::optional<std::string> students;  // the protocol file
    std::optional<std::string> only;      // the one student's album number
};

// Throws std::invalid_argument with a message for the user.
Options parseOptions(const std::vector<std::string>& args);

// The numbers of every page of forms with no numbers or numbers given as they are: from the
// numbers file, or the same on every page. Throws std::invalid_argument for numbers or a page
// count that cannot be printed, std::runtime_error when the numbers file cannot be read.
std::vector<SheetNumbers> givenNumbers(const Options& options);

extern const char* const usage;

}  // namespace sheetform
