#include "recognisers/sheetscore/score_options.h"

#include <stdexcept>

namespace sheetscore {
namespace {

void setOnce(std::optional<std::string>& slot, const std::string& option,
             const std::string& value) {
    if (slot)
        throw std::invalid_argument("opcję " + option + " podano dwa razy");
    slot = value;
}

void setFlag(bool& flag, const std::string& option) {
    if (flag)
        throw std::invalid_argument("opcję " + option + " podano dwa razy");
    flag = true;
}

int variantNumberOf(const std::string& value) {
    if (value.size() != 1 || value[0] < '1' || value[0] > '4')
        throw std::invalid_argument("--variant-number: „" + value +
                                    "” nie jest numerem liczby karty 1-4");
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
        if (option != "--key" && option != "--map" && option != "--corrections" &&
            option != "--absent" && option != "--variant-number" && option != "--out")
            throw std::invalid_argument("nieznana opcja „" + option + "” (sheetscore --help)");
        if (i + 1 == arguments.size() || arguments[i + 1].empty())
            throw std::invalid_argument("po " + option + " brak wartości");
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
        throw std::invalid_argument("brak klucza odpowiedzi: --key klucz.txt (sheetscore --help)");
    options.key = *key;
    if (variant && !options.maps.empty())
        throw std::invalid_argument("--variant-number działa tylko bez mapy kart (--map)");
    options.variantNumber = variant ? variantNumberOf(*variant) : 0;
    options.out = out.value_or(options.out);
    return options;
}

}  // namespace sheetscore
