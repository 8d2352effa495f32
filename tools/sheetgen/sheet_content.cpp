/*
 * Makes the content of a sheet, at random or from checked text, and spells out the result text
 * expected for it.
 */
#include "tools/sheetgen/sheet_content.h"

#include <stdexcept>

namespace sheetgen {

SheetContent SheetContent::random(std::mt19937& rng) {
    SheetContent content;
    std::bernoulli_distribution filled(0.3);
    for (bool& answer : content.answers) {
        answer = filled(rng);
    }
    for (int n = 0; n < numberCount; ++n) {
        // A field of b bits holds 0 to 2^b - 1, so 4 bits would give 0 to 15.
        std::uniform_int_distribution<int> value(0, (1 << numberBits[n]) - 1);
        content.numbers[n] = value(rng);
    }
    return content;
}

SheetContent SheetContent::parse(const std::string& answers,
                                 const std::array<int, numberCount>& numbers) {
    if (answers.size() != answerCount || answers.find_first_not_of("01h") != std::string::npos) {
        throw std::invalid_argument("answers must be 250 characters 0, 1 or h");
    }
    SheetContent content;
    for (int i = 0; i < answerCount; ++i) {
        // An 'h' leaves the answer false and sets only the outline, so the two flags are not both
        // set for one circle.
        content.answers[i] = answers[i] == '1';
        content.heavyOutlines[i] = answers[i] == 'h';
    }
    // All numbers are checked before they are copied; the message counts them from 1.
    for (int n = 0; n < numberCount; ++n) {
        if (numbers[n] < 0 || numbers[n] >= (1 << numberBits[n])) {
            throw std::invalid_argument("number " + std::to_string(n + 1) + " out of range");
        }
    }
    content.numbers = numbers;
    return content;
}

std::string expectedResult(const SheetContent& content) {
    std::string text;
    for (int number : content.numbers) {
        text += std::to_string(number) + ";";
    }
    for (int i = 0; i < answerCount; ++i) {
        // The outline is tested first, so it gives -1 whatever the answer flag says.
        text += content.heavyOutlines[i] ? "-1" : content.answers[i] ? "1" : "0";
        if (i + 1 < answerCount) {
            // A colon ends a question, a dash separates its options, and nothing follows the last
            // answer. With three options a question, 1, 0, 0, 1 would begin as 1-0-0:1.
            text += (i + 1) % optionsPerQuestion == 0 ? ':' : '-';
        }
    }
    return text;
}

}  // namespace sheetgen
