#include "recognisers/sheetform/form_options.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include "platform/regular_file.h"

namespace sheetform {

const char* const usage =
    "Usage: sheetform forms FILE.pdf [--numbers A;B;C;D] [--pages N] [--serial K]\n"
    "                                [--title TEXT] [--english]\n"
    "       sheetform forms FILE.pdf --numbers-file LIST [--title TEXT] [--english]\n"
    "       sheetform template FILE.bmp [--title TEXT] [--english]\n"
    "Prints answer sheets for the recognisers sheetread and sheetscan.\n"
    "forms writes a PDF (A4, one page per sheet) with the four numbers of each page\n"
    "pre-printed as filled marks: A and B 0-511, C and D 0-7 (default 0;0;0;0).\n"
    "  --numbers A;B;C;D    the numbers of the first page (quote the ';' in a shell)\n"
    "  --pages N            N pages (default 1)\n"
    "  --serial K           number K (1-4) counts up by one from page to page\n"
    "  --numbers-file LIST  one line A;B;C;D per page; as many pages as lines\n"
    "template writes the clean 1-bit 300-dpi template wzorzec.bmp of the same form;\n"
    "a scanned blank form (numbers 0;0;0;0) serves as well.\n"
    "  --title TEXT         the title line (UTF-8; default \"Karta odpowiedzi\")\n"
    "  --english            English title and instructions (default Polish)\n"
    "  --help               show this text and exit\n"
    "  --version            show the version and exit\n";

namespace {

int parseCount(const std::string& flag, const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        throw std::invalid_argument(flag + " wants a whole number, not \"" + text + "\"");
    return value;
}

int parseSerial(const std::string& text) {
    const int k = parseCount("--serial", text);
    if (k < 1 || k > sheetgeometry::numberCount)
        throw std::invalid_argument("--serial wants the number 1, 2, 3 or 4, not " + text);
    return k - 1;
}

Options::Command parseCommand(const std::string& text) {
    if (text == "forms")
        return Options::Command::Forms;
    if (text == "template")
        return Options::Command::Template;
    throw std::invalid_argument("expected 'forms FILE.pdf' or 'template FILE.bmp'");
}

// What only the forms command takes, and what a numbers file leaves no room for.
void checkCombination(const Options& options, bool numbersGiven, bool pagesGiven) {
    const bool counted = numbersGiven || pagesGiven || options.serial;
    if (options.command == Options::Command::Template && (counted || options.numbersFile))
        throw std::invalid_argument("the template carries no numbers and has one page");
    if (options.numbersFile && counted) {
        throw std::invalid_argument(
            "--numbers-file gives the numbers and the page count; it cannot be combined with "
            "--numbers, --pages or --serial");
    }
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    if (args.size() < 2)
        throw std::invalid_argument("expected 'forms FILE.pdf' or 'template FILE.bmp'");
    Options options;
    options.command = parseCommand(args[0]);
    options.file = args[1];
    bool numbersGiven = false;
    bool pagesGiven = false;
    bool titleGiven = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--english") {
            options.language = Language::English;
            continue;
        }
        if (i + 1 == args.size())
            throw std::invalid_argument("unknown option or missing value: " + flag);
        const std::string& value = args[++i];
        if (flag == "--title") {
            options.title = value;
            titleGiven = true;
        } else if (flag == "--numbers") {
            options.numbers = parseNumbersLine(value);
            numbersGiven = true;
        } else if (flag == "--pages") {
            options.pageCount = parseCount(flag, value);
            pagesGiven = true;
        } else if (flag == "--serial") {
            options.serial = parseSerial(value);
        } else if (flag == "--numbers-file") {
            options.numbersFile = value;
        } else {
            throw std::invalid_argument("unknown option: " + flag);
        }
    }
    checkCombination(options, numbersGiven, pagesGiven);
    if (!titleGiven)
        options.title = wordingFor(options.language).defaultTitle;
    checkTitle(options.title);
    return options;
}

std::vector<SheetNumbers> pageNumbers(const Options& options) {
    if (!options.numbersFile)
        return countedPages(options.numbers, options.serial, options.pageCount);
    const std::string& file = *options.numbersFile;
    std::unique_ptr<std::istream> list;
    try {
        list = platform::InputFile(file).stream();
    } catch (const platform::UnreadableFile& e) {
        // A FIFO or device is named as such; a list that is not there keeps its short text.
        if (e.notRegular())
            throw;
        throw std::runtime_error("cannot read " + file);
    }
    return readNumbersList(*list, file);
}

}  // namespace sheetform
