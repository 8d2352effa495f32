#pragma once

#include <array>
#include <random>
#include <string>

#include "tools/sheetgen/sheet_layout.h"

namespace sheetgen {

// What a student put on a sheet: which answer marks are filled in and the
// four numbers (each written as its bits, a filled mark for a 1).
struct SheetContent {
    std::array<bool, answerCount> answers{};
    // Empty outlines gone over with a heavy pen: no fill, but more ink than a printed
    // outline, so they read -1.
    std::array<bool, answerCount> heavyOutlines{};
    std::array<int, numberCount> numbers{};

    static SheetContent random(std::mt19937& rng);

    // Answers from a text of 250 characters '0', '1' or 'h' (a heavy outline); numbers must
    // fit their bits.
    static SheetContent parse(const std::string& answers,
                              const std::array<int, numberCount>& numbers);

    bool answerFilled(int question, int option) const {
        return answers[question * optionsPerQuestion + option];
    }
    bool bitFilled(int number, int bit) const { return ((numbers[number] >> bit) & 1) != 0; }
};

// The recognition result a sheet with this content must give: the four
// numbers each followed by ";", then the 250 answer values, "-" within a
// question and ":" between questions.
std::string expectedResult(const SheetContent& content);

}  // namespace sheetgen
