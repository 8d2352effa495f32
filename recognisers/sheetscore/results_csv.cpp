#include "recognisers/scoring/delimited_fields.h"
#include "recognisers/scoring/parallel_chunks.h"
#include "recognisers/scoring/points.h"
#include "recognisers/sheetscore/results_files.h"
#include "recognisers/sheetscore/results_table.h"

namespace sheetscore {
namespace {

class CsvRow : public CellWriter {
  public:
    explicit CsvRow(std::string& out) : out_(out) {}
    void empty() override { separate(); }
    void text(std::string_view text) override {
        separate();
        scoring::appendField(out_, text);
    }
    void number(long long tenThousandths) override {
        separate();
        scoring::appendTenThousandths(out_, tenThousandths, ',');
    }
    void end() {
        out_ += "\r\n";
        first_ = true;
    }

  private:
    void separate() {
        if (!first_)
            out_ += ';';
        first_ = false;
    }
    std::string& out_;
    bool first_ = true;
};

// Rows written by one thread at least.
constexpr std::size_t rowsPerChunk = 2048;

}  // namespace

std::string resultsCsv(const scoring::AnswerKey& key, const scoring::ExamResults& results,
                       unsigned threads) {
    std::string csv = "\xEF\xBB\xBF";
    CsvRow header(csv);
    for (const std::string& name : resultsHeader(key))
        header.text(name);
    header.end();
    threads = threads == 0 ? scoring::defaultThreads() : threads;
    const std::size_t count = results.rows.size();
    std::vector<std::string> parts(scoring::chunkCount(count, threads, rowsPerChunk));
    scoring::forEachChunk(count, threads, rowsPerChunk,
                          [&](std::size_t begin, std::size_t end, unsigned chunk) {
                              std::string& part = parts[chunk];
                              part.reserve((end - begin) * (key.questionCount * 5 + 160));
                              CsvRow row(part);
                              for (std::size_t i = begin; i < end; ++i) {
                                  writeRowCells(results.rows[i], key.questionCount, row);
                                  row.end();
                              }
                          });
    std::size_t size = csv.size();
    for (const std::string& part : parts)
        size += part.size();
    csv.reserve(size);
    for (const std::string& part : parts)
        csv += part;
    return csv;
}

}  // namespace sheetscore
