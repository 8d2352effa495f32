/*
 * Writes the results table as a workbook through libxlsxwriter. A cell writer keeps the current
 * row and column, so writeRowCells can fill the sheet without knowing about positions; the
 * library's error codes become exceptions on the way.
 */
#include <xlsxwriter.h>

#include <stdexcept>

#include "recognisers/sheetscore/results_files.h"
#include "recognisers/sheetscore/results_table.h"

namespace sheetscore {
namespace {

void check(lxw_error error, const std::string& path) {
    if (error != LXW_NO_ERROR)
        throw std::runtime_error("cannot write " + path + ": " + lxw_strerror(error));
}

// Every call moves one column on, and a skipped cell does too, or the later values would land
// under the wrong headings.
class WorksheetRow : public CellWriter {
  public:
    WorksheetRow(lxw_worksheet* sheet, const std::string& path) : sheet_(sheet), path_(path) {}
    void start(lxw_row_t row) {
        row_ = row;
        column_ = 0;
    }
    void empty() override { ++column_; }
    void text(std::string_view text) override {
        text_.assign(text);
        check(worksheet_write_string(sheet_, row_, column_++, text_.c_str(), format_), path_);
    }
    // The value comes in ten-thousandths: 7500 is stored as 0.75.
    void number(long long tenThousandths) override {
        check(worksheet_write_number(sheet_, row_, column_++,
                                     static_cast<double>(tenThousandths) / 10000.0, nullptr),
              path_);
    }
    void setFormat(lxw_format* format) { format_ = format; }

  private:
    lxw_worksheet* sheet_;
    // Only a reference, so the caller's path must outlive the writer.
    const std::string& path_;
    lxw_row_t row_ = 0;
    lxw_col_t column_ = 0;
    lxw_format* format_ = nullptr;
    std::string text_;  // libxlsxwriter takes texts ending in a null character
};

}  // namespace

void writeResultsWorkbook(const std::string& path, const scoring::AnswerKey& key,
                          const scoring::ExamResults& results) {
    // Rows are written in order, so the worksheet can go to disk row by row.
    lxw_workbook_options options{};
    // In this mode the library keeps only the current row, so a cell for an earlier row could no
    // longer be written.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (workbook == nullptr)
        throw std::runtime_error("cannot write " + path);
    try {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Wyniki");
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        worksheet_freeze_panes(sheet, 1, 0);
        WorksheetRow row(sheet, path);
        row.setFormat(bold);
        for (const std::string& name : resultsHeader(key))
            row.text(name);
        row.setFormat(nullptr);
        for (std::size_t r = 0; r < results.rows.size(); ++r) {
            // Row 0 holds the header, so result r goes to row r + 1.
            row.start(static_cast<lxw_row_t>(r + 1));
            writeRowCells(results.rows[r], key.questionCount, row);
        }
    } catch (...) {
        // Closing also frees the workbook; its result is dropped so that the first error is the
        // one reported.
        workbook_close(workbook);
        throw;
    }
    // Outside the try block, so a failed close is not followed by a second one on a freed
    // workbook.
    check(workbook_close(workbook), path);
}

}  // namespace sheetscore
