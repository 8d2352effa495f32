#include "recognisers/scoring/record_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "recognisers/scoring/test_support/record_lines.h"

namespace scoring {
namespace {

// What a reading makes of the line: "malformed", or the record's fields.
std::string reading(std::string_view line, AnswerReading how) {
    SheetRecord record;
    if (!parseRecordLine(line, record, how))
        return "malformed";
    std::string text = record.image;
    text.append("|").append(std::to_string(record.number));
    for (int number : record.numbers)
        text.append("|").append(std::to_string(number));
    text += '|';
    for (std::int8_t value : record.answers)
        text.append(std::to_string(value)).append(" ");
    return text;
}

// Lines as the recognisers write them (blank, marked and ambiguous values), each also damaged
// by a changed, dropped or added character or cut short, so that both readings meet every
// place where a question stops being plain.
std::vector<std::string> lines() {
    std::mt19937 random(17);
    std::vector<std::string> made;
    const std::string characters = "01-:;x2 ";
    for (int n = 1; n <= 3000; ++n) {
        std::vector<int> values(recordedAnswers);
        for (int& value : values)
            value = random() % 4 == 0 ? 1 : (random() % 40 == 0 ? -1 : 0);
        const std::string line = recordLine(n, {n % 512, 3, n % 8, 1}, values);
        made.push_back(line);
        for (int damage = 0; damage < 6; ++damage) {
            std::string damaged = line;
            const std::size_t at = random() % damaged.size();
            const char c = characters[random() % characters.size()];
            switch (damage % 4) {
                case 0:
                    damaged[at] = c;
                    break;
                case 1:
                    damaged.erase(at, 1);
                    break;
                case 2:
                    damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(at), c);
                    break;
                default:
                    damaged.resize(at);
            }
            made.push_back(damaged);
        }
    }
    made.push_back(recordLine(1, {0, 0, 0, 0}, std::vector<int>(recordedAnswers, 1)) + ":");
    made.push_back(recordLine(1, {0, 0, 0, 0}, std::vector<int>(recordedAnswers, 1)) + "-1");
    return made;
}

TEST(RecordLine, ReadByQuestionGivesWhatReadingEveryValueGives) {
    int malformed = 0;
    for (const std::string& line : lines()) {
        const std::string expected = reading(line, AnswerReading::valueByValue);
        EXPECT_EQ(reading(line, AnswerReading::byQuestion), expected) << line;
        malformed += expected == "malformed";
    }
    // Most damage makes a line malformed; some (a 0 for a 1) leaves a valid line.
    EXPECT_GT(malformed, 10000);
    EXPECT_LT(malformed, 18000);
}

}  // namespace
}  // namespace scoring
