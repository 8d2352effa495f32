#include "recognisers/scoring/delimited_fields.h"
#include "recognisers/scoring/parallel_chunks.h"
#include "recognisers/sheetscore/cell_text.h"
#include "recognisers/sheetscore/number_texts.h"
#include "recognisers/sheetscore/results_files.h"
#include "recognisers/sheetscore/results_table.h"

namespace sheetscore {
namespace {

class CsvRow {
  public:
    explicit CsvRow(CellText& out) : out_(out) {}
    void empty() { separate(); }
    void text(std::string_view text) {
        separate();
        scoring::appendField(out_, text);
    }
    void number(long long tenThousandths) {
        separate();
        out_.advance(numbers_.write(out_.room(NumberTexts::room), tenThousandths));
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
    CellText& out_;
    bool first_ = true;
    NumberTexts numbers_;
};

// Rows written by one thread at least.
constexpr std::size_t rowsPerChunk = 512;

CellText headerLine(const scoring::AnswerKey& key) {
    CellText line;
    line += "\xEF\xBB\xBF";
    CsvRow header(line);
    for (const std::string& name : resultsHeader(key))
        header.text(name);
    header.end();
    return line;
}

}  // namespace

void writeResultsCsv(const scoring::AnswerKey& key, const scoring::ExamResults& results,
                     const std::function<void(std::string_view part)>& write, unsigned threads) {
    write(headerLine(key).text());
    threads = threads == 0 ? scoring::defaultThreads() : threads;
    const std::size_t count = results.rows.size();
    std::vector<CellText> parts(scoring::inOrderChunkCount(count, threads, rowsPerChunk));
    scoring::forEachChunkInOrder(
        count, threads, rowsPerChunk,
        [&](std::size_t begin, std::size_t end, unsigned chunk) {
            // Made apart and moved in: neighbouring parts share a cache line.
            CellText part((end - begin) * (key.questionCount * 5 + 160));
            CsvRow row(part);
            for (std::size_t i = begin; i < end; ++i) {
                writeRowCells(results.rows[i], key.questionCount, row);
                row.end();
            }
            parts[chunk] = std::move(part);
        },
        [&](unsigned chunk) {
            write(parts[chunk].text());
            parts[chunk].release();
        });
}

void writeResultsCsv(platform::FileReplacement& file, const scoring::AnswerKey& key,
                     const scoring::ExamResults& results) {
    std::size_t unsent = 0;
    writeResultsCsv(key, results, [&](std::string_view part) {
        file.write(part);
        unsent += part.size();
        if (unsent >= (4u << 20)) {
            file.startWriteBack();
            unsent = 0;
        }
    });
}

std::string resultsCsv(const scoring::AnswerKey& key, const scoring::ExamResults& results,
                       unsigned threads) {
    std::string csv;
    writeResultsCsv(
        key, results, [&](std::string_view part) { csv += part; }, threads);
    return csv;
}

}  // namespace sheetscore
