/*
 * Turns the argument list into Options in a single pass, then makes the checks that need the whole
 * line, since options may come in any order. Settings allowed once are first collected in
 * optionals, which tell a missing one from a repeated one. Each refusal is an UnusableSetting with
 * a Polish and an English text.
 */
#include "recognisers/sheetscore/score_options.h"

#include <algorithm>

#include "recognisers/scoring/wording.h"

namespace sheetscore {
namespace {

using scoring::UnusableSetting;

[[noreturn]] void givenTwice(const std::string& option) {
    throw UnusableSetting(
        {"opcję " + option + " podano dwa razy", "the option " + option + " is given twice"});
}

// An engaged slot means the option was already seen, so even a repeat with the same value is
// refused.
void setOnce(std::optional<std::string>& slot, const std::string& option,
             const std::string& value) {
    if (slot)
        givenTwice(option);
    slot = value;
}

void setFlag(bool& flag, const std::string& option) {
    if (flag)
        givenTwice(option);
    flag = true;
}

// Takes exactly one digit: "3" gives 3, while "0", "5" and "12" are refused. The size is tested
// first, so value[0] is read only when it exists.
int variantNumberOf(const std::string& value) {
    if (value.size() != 1 || value[0] < '1' || value[0] > '4')
        throw UnusableSetting(
            {"--variant-number: „" + value + "” nie jest numerem liczby karty 1-4",
             "--variant-number: “" + value + "” is not the number of a sheet number 1-4"});
    return value[0] - '0';
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    std::optional<std::string> key, out, variant;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--english" || option == "--copies-pdf") {
            setFlag(option == "--english" ? options.english : options.copiesPdf, option);
            continue;
        }
        // Tested before the value is looked for, so an unknown option at the end is reported as
        // unknown and not as lacking a value. It also leaves --out as the only case for the last
        // else below.
        if (option != "--key" && option != "--map" && option != "--corrections" &&
            option != "--absent" && option != "--variant-number" && option != "--out")
            throw UnusableSetting({"nieznana opcja „" + option + "” (sheetscore --help)",
                                   "unknown option “" + option + "” (sheetscore --help)"});
        // An empty argument counts as a missing value.
        if (i + 1 == arguments.size() || arguments[i + 1].empty())
            throw UnusableSetting(
                {"po " + option + " brak wartości", option + " has no value after it"});
        // Steps over the value, so the loop does not read it as an option.
        const std::string& value = arguments[++i];
        if (option == "--key")
            setOnce(key, option, value);
        else if (option == "--map")
            options.maps.push_back(value);
        else if (option == "--corrections")
            setOnce(options.corrections, option, value);
        else if (option == "--absent")
            setOnce(options.absentGrade, option, value);
        else if (option == "--variant-number")
            setOnce(variant, option, value);
        else
            setOnce(out, option, value);
    }
    if (!key)
        throw UnusableSetting({"brak klucza odpowiedzi: --key klucz.txt (sheetscore --help)",
                               "no answer key: --key klucz.txt (sheetscore --help)"});
    options.key = *key;
    // Can be decided only now, as --map may come after --variant-number.
    if (variant && !options.maps.empty())
        throw UnusableSetting({"--variant-number działa tylko bez mapy kart (--map)",
                               "--variant-number works only without a sheet map (--map)"});
    // 0 stands for not given and cannot clash with a given number, which is 1 to 4.
    options.variantNumber = variant ? variantNumberOf(*variant) : 0;
    // Without --out the default set in Options stays.
    options.out = out.value_or(options.out);
    return options;
}

// With exactly two arguments and both words found, nothing else can be on the line; a third
// argument makes this false.
bool asksForEnglishHelp(const std::vector<std::string>& arguments) {
    return arguments.size() == 2 && languageAskedFor(arguments) == recognisers::Language::english &&
           std::find(arguments.begin(), arguments.end(), "--help") != arguments.end();
}

recognisers::Language languageAskedFor(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), "--english") != arguments.end()
               ? recognisers::Language::english
               : recognisers::Language::polish;
}

}  // namespace sheetscore
