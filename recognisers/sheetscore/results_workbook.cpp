#include <xlsxwriter.h>

#include <stdexcept>

#include "recognisers/sheetscore/results_files.h"

namespace sheetscore {
namespace {

void check(lxw_error error, const std::string& path) {
    if (error != LXW_NO_ERROR)
        throw std::runtime_error("cannot write " + path + ": " + lxw_strerror(error));
}

void writeRow(lxw_worksheet* sheet, lxw_row_t row, const std::vector<Cell>& cells,
              const std::string& path) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto column = static_cast<lxw_col_t>(i);
        if (cells[i].kind == Cell::Kind::text)
            check(worksheet_write_string(sheet, row, column, cells[i].text.c_str(), nullptr), path);
        else if (cells[i].kind == Cell::Kind::number)
            check(worksheet_write_number(sheet, row, column, cells[i].value(), nullptr), path);
    }
}

}  // namespace

void writeResultsWorkbook(const std::string& path, const ResultsTable& table) {
    // Rows are written in order, so the worksheet can go to disk row by row.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (workbook == nullptr)
        throw std::runtime_error("cannot write " + path);
    try {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Wyniki");
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        worksheet_freeze_panes(sheet, 1, 0);
        for (std::size_t i = 0; i < table.header.size(); ++i)
            check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(i),
                                         table.header[i].c_str(), bold),
                  path);
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            writeRow(sheet, static_cast<lxw_row_t>(r + 1), table.rows[r], path);
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    check(workbook_close(workbook), path);
}

}  // namespace sheetscore
