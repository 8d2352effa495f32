/*
 * Turns the arguments of sheetform into a checked Options and, for forms without a sheet code,
 * into the numbers of every page. parseOptions takes the command and the file by position, walks
 * the remaining arguments one option at a time, hands those with a value to takeValue, and last
 * applies the rules that depend on several options together. givenNumbers is called afterwards
 * with the parsed Options; only there is the numbers file opened and a page count of 0 refused.
 */
#include "recognisers/sheetform/form_options.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include "platform/regular_file.h"
#include "recognisers/scoring/sheet_code.h"

namespace sheetform {

// External linkage comes from the extern declaration in the header; a const pointer at namespace
// scope would otherwise be private to this file. The limits are spelled out in the text while the
// parser takes them from scoring, so they must change together. The largest serial just fits the
// marks: 4095 = 7 * 512 + 511, giving D = 7 and A = 511.
const char* const usage =
    "Usage: sheetform forms FILE.pdf [--numbers A;B;C;D] [--pages N] [--title TEXT] [--english]\n"
    "       sheetform forms FILE.pdf --numbers-file LIST [--title TEXT] [--english]\n"
    "       sheetform forms FILE.pdf --serial [--pages N] [--variants K] [--serial-from S]\n"
    "                                [--title TEXT] [--english]\n"
    "       sheetform forms FILE.pdf --students PROTOCOL [--variants K] [--serial-from S]\n"
    "                                [--only ALBUM] [--title TEXT] [--english]\n"
    "       sheetform template FILE.bmp [--title TEXT] [--english]\n"
    "Prints answer sheets for the recognisers sheetread and sheetscan.\n"
    "forms writes a PDF (A4, one page per sheet); each page's four numbers A;B;C;D are\n"
    "pre-printed as filled marks: A and B 0-511, C and D 0-7.\n"
    "  --numbers A;B;C;D    the numbers of every page, as given (quote the ';' in a shell)\n"
    "  --pages N            N pages (default 1)\n"
    "  --numbers-file LIST  one line A;B;C;D per page, as given; as many pages as lines\n"
    "  --serial             coded sheets: page i gets the serial S+i and the variant i mod K;\n"
    "                       A = serial mod 512, D = serial div 512, C = the variant, and B a\n"
    "                       check value computed from them, so that a misread mark gives\n"
    "                       numbers that are no sheet's\n"
    "  --students PROTOCOL  one coded sheet per student of the protocol file, in the order of\n"
    "                       its grade sheet, with the student's name and album number; the\n"
    "                       sheet map FILE.csv beside the PDF tells whose sheet is whose\n"
    "  --variants K         K variants of the question paper, 1-8 (default 1)\n"
    "  --serial-from S      the first serial, 1-4095 (default: after the largest serial of\n"
    "                       the sheet maps *.csv beside FILE.pdf)\n"
    "  --only ALBUM         only the sheet of that student, a new serial, the variant of the\n"
    "                       student's sheet in a map beside FILE.pdf: a sheet to replace one\n"
    "template writes the clean 1-bit 300-dpi template wzorzec.bmp of the same form;\n"
    "a scanned blank form serves as well.\n"
    "  --title TEXT         the title line (UTF-8; default \"Karta odpowiedzi\")\n"
    "  --english            English title and texts (default Polish)\n"
    "  --help               show this text and exit\n"
    "  --version            show the version and exit\n";

namespace {

// std::from_chars skips no blanks and takes no plus sign, and the whole text must be used up:
// "12x" stops at the x and is refused, as is a number too large for int. A minus sign passes, so a
// caller that needs a lower bound must check it.
int parseCount(const std::string& flag, const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        throw std::invalid_argument(flag + " wants a whole number, not \"" + text + "\"");
    return value;
}

// Both bounds are themselves allowed. Text that is no number fails in parseCount first, with the
// other message.
int parseInRange(const std::string& flag, const std::string& text, int lowest, int highest) {
    const int value = parseCount(flag, text);
    if (value < lowest || value > highest)
        throw std::invalid_argument(flag + " wants a number from " + std::to_string(lowest) +
                                    " to " + std::to_string(highest) + ", not " + text);
    return value;
}

Options::Command parseCommand(const std::string& text) {
    if (text == "forms")
        return Options::Command::Forms;
    if (text == "template")
        return Options::Command::Template;
    throw std::invalid_argument("expected 'forms FILE.pdf' or 'template FILE.bmp'");
}

// The options given, by name, to check their combination.
struct Given {
    // pageCount and variants start at 1, so "--pages 1" would leave no trace in Options.
    // serialFrom and only are optionals and need no flag here.
    bool pages = false;
    bool variants = false;
};

// none means no choice made yet. Of two clashing options the second is refused, whichever order
// they come in.
void takeNumbers(Options& options, Options::Numbers numbers) {
    if (options.numbers != Options::Numbers::none && options.numbers != numbers)
        throw std::invalid_argument(
            "give the numbers one way: --numbers or --numbers-file, --serial, or --students");
    options.numbers = numbers;
}

// What only one kind of numbers takes, and what the template leaves no room for.
void checkCombination(const Options& options, const Given& given) {
    using Numbers = Options::Numbers;
    const bool coded = options.numbers == Numbers::serial || options.numbers == Numbers::students;
    // A template with only --serial-from or --only passes this check and is refused by the later
    // ones, since its numbers are still none.
    if (options.command == Options::Command::Template &&
        (options.numbers != Numbers::none || given.pages || given.variants))
        throw std::invalid_argument("the template carries no numbers and has one page");
    if (options.numbersFile && given.pages)
        throw std::invalid_argument(
            "--numbers-file gives the numbers and the page count; it cannot be combined with "
            "--pages");
    if (options.numbers == Numbers::students && given.pages)
        throw std::invalid_argument(
            "--students prints one page per student; --pages cannot be "
            "given with it");
    // serialFrom is tested for presence, not for its value; variants needs the flag because of its
    // default.
    if (!coded && (given.variants || options.serialFrom))
        throw std::invalid_argument(
            "--variants and --serial-from number coded sheets: give "
            "--serial or --students with them");
    if (options.only && options.numbers != Numbers::students)
        throw std::invalid_argument("--only names a student of --students PROTOCOL");
}

// Sets the option `flag` from `value`; false for a flag it does not know.
bool takeValue(Options& options, Given& given, const std::string& flag, const std::string& value) {
    using Numbers = Options::Numbers;
    if (flag == "--title") {
        options.title = value;
    } else if (flag == "--numbers") {
        // Claiming the kind before parsing means a clash with --serial is reported even when the
        // numbers themselves are malformed.
        takeNumbers(options, Numbers::given);
        options.given = parseNumbersLine(value);
    } else if (flag == "--pages") {
        // No range is checked here: 0 is stored and refused only when givenNumbers makes the
        // pages.
        options.pageCount = parseCount(flag, value);
        given.pages = true;
    } else if (flag == "--numbers-file") {
        takeNumbers(options, Numbers::given);
        options.numbersFile = value;
    } else if (flag == "--students") {
        takeNumbers(options, Numbers::students);
        options.students = value;
    } else if (flag == "--variants") {
        options.variants = parseInRange(flag, value, 1, scoring::variantCount);
        given.variants = true;
    } else if (flag == "--serial-from") {
        options.serialFrom = parseInRange(flag, value, 1, scoring::largestSerial);
    } else if (flag == "--only") {
        options.only = value;
    } else {
        // Nothing has been changed at this point; the caller words the error.
        return false;
    }
    return true;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    // args starts at the command, without the program name. This check must precede the reads of
    // args[0] and args[1].
    if (args.size() < 2)
        throw std::invalid_argument("expected 'forms FILE.pdf' or 'template FILE.bmp'");
    Options options;
    options.command = parseCommand(args[0]);
    options.file = args[1];
    Given given;
    bool titleGiven = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--english") {
            options.language = Language::English;
        } else if (flag == "--serial") {
            // Comes before the look at the next argument, so "--numbers 0;1;0;0 --serial 2" is
            // reported as two ways of numbering, not as a stray 2.
            takeNumbers(options, Options::Numbers::serial);
            // Without this check the 2 of "--serial 2" would be taken for the next option and
            // reported as unknown.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
                throw std::invalid_argument(
                    "--serial takes no number: the pages get serials counting up from "
                    "--serial-from, and the numbers carry the serial, the variant and a check");
        } else if (i + 1 == args.size()) {
            // The last argument has no value after it, whether its name is known or not, so the
            // message covers both. The check also keeps args[++i] below within the vector.
            throw std::invalid_argument("unknown option or missing value: " + flag);
        } else if (!takeValue(options, given, flag, args[++i])) {
            // flag is a reference bound before ++i, so it still names the option after i has moved
            // on to the value.
            throw std::invalid_argument("unknown option: " + flag);
        } else {
            titleGiven = titleGiven || flag == "--title";
        }
    }
    // Waits until all arguments are read, so that "--variants 4 --serial" is as good as the
    // reverse order.
    checkCombination(options, given);
    // The default depends on the language, and --english may follow any other option. The flag,
    // not an empty title, decides, so a title given as "" is not replaced by the default.
    if (!titleGiven)
        options.title = wordingFor(options.language).defaultTitle;
    checkTitle(options.title);
    return options;
}

std::vector<SheetNumbers> givenNumbers(const Options& options) {
    // Blank forms come this way too: given is then still value-initialised and is repeated
    // pageCount times.
    if (!options.numbersFile)
        return repeatedPages(options.given, options.pageCount);
    const std::string& file = *options.numbersFile;
    std::unique_ptr<std::istream> list;
    try {
        list = platform::InputFile(file).stream();
    } catch (const platform::UnreadableFile& e) {
        // A FIFO or device is named as such; a list that is not there keeps its short text.
        if (e.notRegular())
            throw;
        // Replaces the platform's exception with a plain std::runtime_error that names the file.
        throw std::runtime_error("cannot read " + file);
    }
    // Stays outside the try block, so errors in the list's contents reach the caller unchanged.
    return readNumbersList(*list, file);
}

}  // namespace sheetform
