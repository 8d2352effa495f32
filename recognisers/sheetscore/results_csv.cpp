#include "recognisers/scoring/delimited_fields.h"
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

}  // namespace

std::string resultsCsv(const scoring::AnswerKey& key, const scoring::ExamResults& results) {
    std::string csv = "\xEF\xBB\xBF";
    csv.reserve(results.rows.size() * (key.questionCount * 3 + 60));
    CsvRow row(csv);
    for (const std::string& name : resultsHeader(key))
        row.text(name);
    row.end();
    for (const scoring::ResultRow& result : results.rows) {
        writeRowCells(result, key.questionCount, row);
        row.end();
    }
    return csv;
}

}  // namespace sheetscore
