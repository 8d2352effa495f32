#include "recognition/recognition_result.h"

#include "imagecore/string_append.h"

namespace recognition {

namespace {

// The verdicts of `count` entries from `first` as the bits of a number, lowest bit first.
int numberFrom(const std::vector<int>& verdicts, int first, int count) {
    int number = 0;
    for (int k = count - 1; k >= 0; --k)
        number = 2 * number + verdicts[first + k];
    return number;
}

constexpr int firstAnswerEntry = 22;

}  // namespace

std::string recognitionResult(const std::vector<int>& verdicts, int answerCount) {
    std::string text;
    text << numberFrom(verdicts, 0, 9) << ";" << numberFrom(verdicts, 9, 9) << ";"
         << numberFrom(verdicts, 272, 3) << ";" << numberFrom(verdicts, 275, 3) << ";";
    for (int i = 0; i < answerPositions; ++i) {
        text << (i < answerCount ? verdicts[firstAnswerEntry + i] : 0);
        if (i + 1 < answerPositions)
            text << ((i + 1) % 5 == 0 ? ":" : "-");
    }
    return text;
}

}  // namespace recognition
