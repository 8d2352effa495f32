#pragma once
// Runs a program for the end-to-end tests: arguments, extra environment,
// standard output captured, exit code returned.

#include <map>
#include <string>
#include <vector>

namespace testowe {

struct TWynikProcesu {
    int KodWyjscia = -1;
    std::string Wyjscie;
};

// Variables of zmienne override the test's own environment; an empty value removes the variable.
TWynikProcesu Uruchom(const std::string& program, const std::vector<std::string>& argumenty,
                      const std::map<std::string, std::string>& zmienne = {});

}  // namespace testowe
