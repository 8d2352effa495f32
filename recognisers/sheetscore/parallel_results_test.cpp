// The threads that share a large exam's work give exactly what one thread gives.
#include <gtest/gtest.h>

#include <random>

#include "recognisers/scoring/exam_results.h"
#include "recognisers/scoring/test_support/record_lines.h"
#include "recognisers/sheetscore/results_files.h"

namespace sheetscore {
namespace {

// 20,000 records with random marks, some read twice and some malformed, under a key of two
// variants.
std::string records() {
    std::mt19937 random(5);
    std::string text;
    for (int n = 1; n <= 20000; ++n) {
        std::vector<int> values(scoring::recordedAnswers, 0);
        for (int& value : values)
            value = static_cast<int>(random() % 7 == 0) - static_cast<int>(random() % 53 == 0);
        const int number = random() % 50 == 0 ? n / 2 + 1 : n;
        text += random() % 997 == 0
                    ? "zepsuty\n"
                    : scoring::recordLine(number, {n % 512, 0, n % 3, 0}, values) + "\n";
    }
    return text;
}

TEST(ParallelResults, AreTheSameOnOneThreadAndOnSeveral) {
    const scoring::AnswerKey key = scoring::readAnswerKey(
        "pytania = 30\nujemne = 0.5\nwielokrotne = czesciowo\nwariant 0 = A B C D E AB A B C D E "
        "ABC A B C D E A B C D E A B C D E A B C\nwariant 1 = E D C B A E D C B A E D C B A E D C "
        "B A E D C B A E D C B A\n",
        "klucz.txt");
    const std::string text = records();
    const scoring::Records one = scoring::readRecords(text, "records.txt", 1);
    const scoring::Records several = scoring::readRecords(text, "records.txt", 7);
    ASSERT_EQ(one.sheets.size(), several.sheets.size());
    EXPECT_EQ(one.warnings, several.warnings);
    EXPECT_GT(one.warnings.size(), 100u);
    scoring::ExamOptions options;
    options.variantNumber = 3;
    options.threads = 1;
    const scoring::ExamResults alone = scoring::scoreExam(key, one, {}, {}, options);
    options.threads = 7;
    int lastProgress = 0;
    options.progress = [&](int done, int total) {
        EXPECT_GE(done, lastProgress);
        EXPECT_EQ(total, static_cast<int>(several.sheets.size()));
        lastProgress = done;
    };
    const scoring::ExamResults shared = scoring::scoreExam(key, several, {}, {}, options);
    EXPECT_EQ(lastProgress, static_cast<int>(several.sheets.size()));
    const std::string csv = resultsCsv(key, alone, 1);
    EXPECT_EQ(csv, resultsCsv(key, shared, 5));
    EXPECT_EQ(csv, resultsCsv(key, alone, 3));
    EXPECT_EQ(alone.summary.forReview, shared.summary.forReview);
    EXPECT_EQ(alone.summary.meanPoints, shared.summary.meanPoints);
    // Variant 2 has no key: such sheets are listed, not scored.
    EXPECT_LT(alone.summary.sheetsScored, static_cast<int>(alone.rows.size()));
}

}  // namespace
}  // namespace sheetscore
