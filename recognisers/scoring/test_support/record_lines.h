// Record lines as the recognisers write them, for tests.
#pragma once

#include <string>
#include <vector>

#include "recognisers/scoring/records.h"

namespace scoring {

// "skanerN.png;N;A;B;C;D;" and the 250 answer values, `values[i]` for answer i (0 beyond).
inline std::string recordLine(int number, const SheetNumbers& numbers,
                              const std::vector<int>& values) {
    std::string line = "skaner" + std::to_string(number) + ".png;" + std::to_string(number);
    for (int value : numbers)
        line.append(";").append(std::to_string(value));
    line += ';';
    for (int i = 0; i < recordedAnswers; ++i) {
        if (i > 0)
            line += i % 5 == 0 ? ':' : '-';
        line += std::to_string(i < static_cast<int>(values.size()) ? values[i] : 0);
    }
    return line;
}

// The values of a sheet whose question q has the options of `marked[q]` ("AC", "" ...) read
// as 1.
inline std::vector<int> markedValues(const std::vector<std::string>& marked) {
    std::vector<int> values(recordedAnswers, 0);
    for (std::size_t q = 0; q < marked.size(); ++q) {
        for (char option : marked[q])
            values[q * 5 + (option - 'A')] = 1;
    }
    return values;
}

}  // namespace scoring
