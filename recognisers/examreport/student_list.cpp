/*
 * Appends the student section of the exam report to an HTML page: a note, then a table with one
 * row per scored sheet. appendStudentList walks the result rows by index, skips those without a
 * score and pairs the others with the marked sheet at the same index; studentRow turns each pair
 * into table cells. The head written by one and the cells written by the other must keep the same
 * seven columns in the same order.
 */
#include "recognisers/common/html_text.h"
#include "recognisers/examreport/page_parts.h"
#include "recognisers/scoring/sheet_code.h"

namespace examreport {
namespace {

using recognisers::escaped;
using recognisers::in;

// Takes finished HTML and does not escape it, so callers pass text from the data through escaped()
// first.
std::string cell(const std::string& html) {
    return "<td>" + html + "</td>";
}

// The row must have a score, as it is read here without a check. An empty `sheet` means there is
// no image to link to.
std::string studentRow(const scoring::ResultRow& row, const std::string& sheet, Language language) {
    std::string html = "<tr>";
    if (row.student) {
        html += cell(escaped(row.student->surname + " " + row.student->firstName)) +
                cell(escaped(row.student->album));
    } else if (row.flags.unassigned) {
        html += cell(in(language, {"<em>karta nieprzypisana</em>", "<em>unassigned sheet</em>"})) +
                cell("");
    } else {
        // Neither a student nor the unassigned flag: the sheet cannot be tied to anyone for want
        // of a map. The empty second cell keeps the later columns in place.
        html += cell(in(language, {"<em>bez mapy kart</em>", "<em>no sheet map</em>"})) + cell("");
    }
    html += cell(std::to_string(row.sheet)) +
            cell(row.variant ? std::string(1, scoring::variantLetter(*row.variant)) : "") +
            cell(pointsText(row.score->total, language) + " / " +
                 pointsText(row.score->maximum, language)) +
            cell(row.grade ? escaped(*row.grade) : in(language, {"bez oceny", "no grade"}));
    if (sheet.empty())
        html += cell(in(language, {"<span class=\"na\">brak obrazu karty</span>",
                                   "<span class=\"na\">no sheet image</span>"}));
    else
        html += cell("<a href=\"karty/" + escaped(sheet) + "\">" + escaped(sheet) + "</a>");
    return html + "</tr>\n";
}

}  // namespace

void appendStudentList(std::string& page, const ReportData& data) {
    const Language language = data.language;
    page +=
        std::string("<section id=\"studenci\"><h2>") +
        in(language, {"Karty studentów", "The students' sheets"}) + "</h2>\n<p class=\"note\">" +
        in(language,
           {"Każda karta z naniesionym kluczem: zielone zaznaczenia poprawne, czerwone "
            "błędne, zielona ramka: poprawna odpowiedź niezaznaczona; punkty przy każdym "
            "pytaniu. Wszystkie wyniki: ",
            "Each sheet with the key drawn on it: green marks right, red marks wrong, a green "
            "frame: a right option left empty; the points beside each question. All results: "}) +
        "<a href=\"../wyniki.csv\">wyniki.csv</a>.</p>\n<table id=\"students\"><thead><tr><th>" +
        in(language, {"Student", "Student"}) + "</th><th>" +
        in(language, {"Numer albumu", "Album number"}) + "</th><th>" +
        in(language, {"Karta", "Sheet"}) + "</th><th>" + in(language, {"Wariant", "Variant"}) +
        "</th><th>" + in(language, {"Punkty", "Points"}) + "</th><th>" +
        in(language, {"Ocena", "Grade"}) + "</th><th>" +
        in(language, {"Karta z kluczem", "Marked sheet"}) + "</th></tr></thead>\n<tbody>\n";
    // The index counts skipped rows too, because markedSheets runs parallel to all rows. A list
    // shorter than the rows gives the remaining ones an empty name, shown as "no sheet image".
    for (std::size_t i = 0; i < data.results.rows.size(); ++i) {
        const scoring::ResultRow& row = data.results.rows[i];
        if (row.score)
            page +=
                studentRow(row, i < data.markedSheets.size() ? data.markedSheets[i] : "", language);
    }
    page += "</tbody></table></section>\n";
}

}  // namespace examreport
