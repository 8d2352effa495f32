/*
 * Picks language and country from the first filled locale variable, reading the environment
 * through a function that callers can replace.
 */
#include "workbooks/office/user_locale.h"

#include <cstdlib>
#include <string_view>

namespace office {

Locale userDefaultLocale(const EnvironmentLookup& lookup) {
    std::string_view name;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = lookup(variable);
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    // pl_PL.UTF-8 becomes pl_PL and is split below into pl and PL. Cutting comes before the
    // comparison, so C.UTF-8 also counts as C.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return {"pl", "PL"};
    const std::size_t separator = name.find('_');
    if (separator == std::string_view::npos)
        return {std::string(name), ""};
    return {std::string(name.substr(0, separator)), std::string(name.substr(separator + 1))};
}

Locale userDefaultLocale() {
    return userDefaultLocale([](const char* variable) { return std::getenv(variable); });
}

}  // namespace office
