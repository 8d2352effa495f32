/*
 * Writes the results table as CSV: threads each format a run of rows into a CellText of their own,
 * and the finished parts go to the caller's write function in row order, after the header. The
 * overload for a file also starts write-back of what was written while later parts are still being
 * made.
 */
#include <atomic>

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
        // write() fills all NumberTexts::room characters but returns the text's own length, so the
        // room is reserved in full and only that length kept.
        out_.advance(numbers_.write(out_.room(NumberTexts::room), tenThousandths));
    }
    void end() {
        out_ += "\r\n";
        first_ = true;
    }

  private:
    // The separator goes before each cell but a row's first, so no row ends in one.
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
// Bytes whose write-back is started at once.
constexpr off_t writeBackStep = 4 << 20;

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
                     const std::function<void(std::string_view part)>& write,
                     const std::function<void()>& madeOne, unsigned threads) {
    // The view points into a temporary that dies with this statement, so write must use up its
    // part before returning; the release of each part below needs the same.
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
            madeOne();
        },
        [&](unsigned chunk) {
            write(parts[chunk].text());
            parts[chunk].release();
        });
}

void writeResultsCsv(platform::FileReplacement& file, const scoring::AnswerKey& key,
                     const scoring::ExamResults& results) {
    // The write-back is started by the threads that make the parts, between two of them: the
    // thread that writes them has enough to do.
    std::atomic<off_t> written = 0;
    std::atomic<off_t> sentBack = 0;
    writeResultsCsv(
        key, results,
        [&](std::string_view part) {
            file.write(part);
            written += static_cast<off_t>(part.size());
        },
        [&] {
            // Read before `written`: both only grow, so upTo cannot fall behind from.
            off_t from = sentBack;
            const off_t upTo = written;
            // Only the thread whose exchange succeeds starts the range. With 5 MiB written and
            // none sent back, two threads may both see 0 to 5 MiB; the second finds sentBack
            // changed and starts nothing.
            if (upTo - from >= writeBackStep && sentBack.compare_exchange_strong(from, upTo))
                file.startWriteBack(from, upTo - from);
        },
        0);
}

}  // namespace sheetscore
