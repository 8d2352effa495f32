/* The yardstick of the workbook benchmark: the cells of the results table written with nothing
   but libxlsxwriter's own calls, in C. */
#ifndef SHEETSCORE_BARE_WORKBOOK_H
#define SHEETSCORE_BARE_WORKBOOK_H

#ifdef __cplusplus
extern "C" {
#endif

/* One cell: kind 0 empty, 1 text, 2 number. */
struct bare_cell {
    int kind;
    const char* text;
    double number;
};

/* Writes `rows` rows of `columns` cells (row 0 the header, bold and frozen); 0 on success. */
int bare_write_workbook(const char* path, const struct bare_cell* cells, int rows, int columns);

#ifdef __cplusplus
}
#endif

#endif
