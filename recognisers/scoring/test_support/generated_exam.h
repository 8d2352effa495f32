// A large exam's files, generated for the benchmarks, and the exam scored once from them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/exam_results.h"
#include "recognisers/scoring/records.h"
#include "recognisers/scoring/test_support/record_lines.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace scoring {

// The 250 answer values of sheet `number`, of variant `variant`.
using SheetValues = std::function<std::vector<int>(int number, int variant)>;

// klucz.txt holding `key` and records.txt of sheets 1 to `sheets` in a directory of their own;
// sheet n is of variant n % 2 (its third number) and marked as `values` says, asked in order.
class GeneratedExam {
  public:
    GeneratedExam(const std::string& key, int sheets, const SheetValues& values) {
        testsupport::writeFile(dir_.file("klucz.txt"), key);
        std::string records;
        records.reserve(static_cast<std::size_t>(sheets) * 560);
        for (int n = 1; n <= sheets; ++n)
            records += recordLine(n, {n % 512, 0, n % 2, 0}, values(n, n % 2)) + "\n";
        testsupport::writeFile(dir_.file("records.txt"), records);
    }

    const std::filesystem::path& dir() const { return dir_.path(); }
    std::string file(const std::string& name) const { return dir_.file(name).string(); }

  private:
    testsupport::TemporaryDirectory dir_;
};

// The exam's key and records read and scored as sheetscore scores them without a map.
struct ScoredExam {
    explicit ScoredExam(const GeneratedExam& exam)
        : key(readAnswerKeyFile(exam.file("klucz.txt"))),
          results(scoreExam(key, readRecordsFile(exam.file("records.txt")), {}, {}, options())) {}

    AnswerKey key;
    ExamResults results;

  private:
    static ExamOptions options() {
        ExamOptions options;
        options.variantNumber = 3;
        return options;
    }
};

}  // namespace scoring
