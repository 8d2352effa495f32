/*
 * Writes a table of cells to a one-sheet workbook through direct libxlsxwriter calls, row by row.
 */
#include "recognisers/sheetscore/test_support/bare_workbook.h"

#include <xlsxwriter.h>

int bare_write_workbook(const char* path, const struct bare_cell* cells, int rows, int columns) {
    /* In this mode the library keeps only the current row in memory, so cells must be written in
       row order, as the loops below do. */
    lxw_workbook_options options = {.constant_memory = LXW_TRUE};
    lxw_workbook* workbook = workbook_new_opt(path, &options);
    if (!workbook)
        return 1;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Wyniki");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    worksheet_freeze_panes(sheet, 1, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            /* The cells lie row after row: with 5 columns, row 2, column 3 is cell 13. */
            const struct bare_cell* cell = &cells[(long)r * columns + c];
            if (cell->kind == 1)
                worksheet_write_string(sheet, r, c, cell->text, r == 0 ? bold : NULL);
            else if (cell->kind == 2)
                worksheet_write_number(sheet, r, c, cell->number, NULL);
        }
    }
    return workbook_close(workbook) == LXW_NO_ERROR ? 0 : 1;
}
