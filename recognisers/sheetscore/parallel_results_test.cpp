// The threads that share a large exam's work give exactly what one thread gives, and wyniki.csv
// is what its cells give written one by one.
#include <gtest/gtest.h>

#include <random>

#include "recognisers/scoring/exam_results.h"
#include "recognisers/scoring/points.h"
#include "recognisers/scoring/test_support/quoted_field.h"
#include "recognisers/scoring/test_support/record_lines.h"
#include "recognisers/sheetscore/results_files.h"
#include "recognisers/sheetscore/results_table.h"
#include "recognisers/sheetscore/test_support/results_text.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace sheetscore {
namespace {

// wyniki.csv the straightforward way, the reference of the one sheetscore writes: each row's
// cells through the workbook's CellWriter, one by one into a string.
class PlainCsvRow : public CellWriter {
  public:
    void empty() override { separate(); }
    void text(std::string_view text) override {
        separate();
        csv += scoring::quotedField(text);
    }
    void number(long long tenThousandths) override {
        separate();
        csv += scoring::tenThousandthsText(tenThousandths, ',');
    }
    void end() {
        csv += "\r\n";
        first = true;
    }
    std::string csv = "\xEF\xBB\xBF";

  private:
    void separate() {
        if (!first)
            csv += ';';
        first = false;
    }
    bool first = true;
};

std::string plainCsv(const scoring::AnswerKey& key, const scoring::ExamResults& results) {
    PlainCsvRow table;
    for (const std::string& name : resultsHeader(key))
        table.text(name);
    table.end();
    for (const scoring::ResultRow& row : results.rows) {
        writeRowCells(row, key.questionCount, table);
        table.end();
    }
    return table.csv;
}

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
    const std::string csv = plainCsv(key, alone);
    EXPECT_EQ(resultsCsv(key, alone, 1), csv);
    EXPECT_EQ(resultsCsv(key, shared, 5), csv);
    // As sheetscore writes the file: in parts, write-back started between them.
    const testsupport::TemporaryDirectory dir;
    platform::FileReplacement file(dir.file("wyniki.csv").string());
    writeResultsCsv(file, key, shared);
    file.commit();
    EXPECT_EQ(testsupport::readFile(dir.file("wyniki.csv")), csv);
    EXPECT_EQ(alone.summary.forReview, shared.summary.forReview);
    EXPECT_EQ(alone.summary.meanPoints, shared.summary.meanPoints);
    // As sheetscore lets them go while its files are committed: taken, and the rest kept.
    scoring::ExamResults kept = shared;
    {
        const RowRelease release(std::move(kept.rows));
        EXPECT_TRUE(kept.rows.empty());
    }
    EXPECT_EQ(kept.summary.meanPoints, shared.summary.meanPoints);
    EXPECT_EQ(resultsCsv(key, shared, 2), csv);
    // Variant 2 has no key: such sheets are listed, not scored.
    EXPECT_LT(alone.summary.sheetsScored, static_cast<int>(alone.rows.size()));
}

// 3,000 students whose names need quotes now and then; 4,000 sheets: most a student's, some two
// for one student, some of nobody, some with numbers that are no code.
TEST(ParallelResults, OfAMappedExamAreTheSameOnOneThreadAndOnSeveral) {
    const scoring::AnswerKey key = scoring::readAnswerKey(
        "pytania = 5\nujemne = 0.25\nprogi = 40 dst, 80 bdb\nwariant 0 = A B C D E\n"
        "wariant 1 = AB C D E A\n",
        "klucz.txt");
    scoring::SheetMap map;
    std::vector<scoring::MappedSheet> pages;
    const char* surnames[] = {"Nowak", "Żak; \"Ala\"", " Lis", "Kot\t", "Wróbel"};
    for (int n = 1; n <= 3000; ++n)
        pages.push_back({{{n, n % 2}, {std::to_string(100000 + n), surnames[n % 5], "Jan"}},
                         "karty.csv",
                         n + 1});
    map.add(pages);
    std::mt19937 random(9);
    std::string text;
    for (int n = 1; n <= 4000; ++n) {
        std::vector<int> values(scoring::recordedAnswers, 0);
        for (int q = 0; q < 5; ++q)
            values[q * 5 + random() % 5] = random() % 6 == 0 ? 0 : 1;
        const int serial = n <= 2900 ? n : n - 2000 + static_cast<int>(random() % 3) * 1000;
        const scoring::SheetNumbers numbers = n % 211 == 0
                                                  ? scoring::SheetNumbers{n % 512, 1, 0, 0}
                                                  : scoring::encodeSheetCode({serial, serial % 2});
        text += scoring::recordLine(n, numbers, values) + "\n";
    }
    const scoring::Records records = scoring::readRecords(text, "records.txt");
    scoring::ExamOptions options;
    options.absentGrade = "nieobecny";
    options.threads = 1;
    const scoring::ExamResults alone = scoring::scoreExam(key, records, map, {}, options);
    options.threads = 6;
    const scoring::ExamResults shared = scoring::scoreExam(key, records, map, {}, options);
    const std::string csv = plainCsv(key, alone);
    EXPECT_EQ(resultsCsv(key, shared, 4), csv);
    EXPECT_EQ(gradeList(shared), gradeList(alone));
    EXPECT_GT(alone.summary.absent, 0);
    EXPECT_GT(alone.summary.duplicates, 0);
    EXPECT_GT(alone.summary.unassigned, 0);
}

}  // namespace
}  // namespace sheetscore
