#include "recognisers/scoring/delimited_fields.h"
#include "recognisers/scoring/points.h"
#include "recognisers/sheetscore/results_files.h"

namespace sheetscore {
namespace {

void appendCell(std::string& out, const Cell& cell) {
    if (cell.kind == Cell::Kind::text)
        scoring::appendField(out, cell.text);
    else if (cell.kind == Cell::Kind::number)
        out += scoring::tenThousandthsText(cell.tenThousandths, ',');
}

}  // namespace

std::string resultsCsv(const ResultsTable& table) {
    std::string csv = "\xEF\xBB\xBF";
    csv.reserve(table.rows.size() * (table.header.size() * 3 + 40));
    for (std::size_t i = 0; i < table.header.size(); ++i) {
        if (i > 0)
            csv += ';';
        scoring::appendField(csv, table.header[i]);
    }
    csv += "\r\n";
    for (const std::vector<Cell>& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                csv += ';';
            appendCell(csv, row[i]);
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace sheetscore
