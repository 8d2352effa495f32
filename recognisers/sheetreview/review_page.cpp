/*
 * Builds the whole review page as one string, with its style sheet and filter script inside it.
 * The rows are counted into a summary first and then appended one by one to the table. Status
 * names and filter classes written on each row are what the styles and the script look for, so
 * these strings must change together. File names, error texts, record lines and the title are
 * escaped on their way into the markup.
 */
#include "recognisers/sheetreview/review_page.h"

#include <cstdio>

#include "imagecore/string_append.h"
#include "recognisers/sheetreview/review_image.h"

namespace sheetreview {

namespace {

// Works in a single pass, so the ampersands it adds are not escaped again: a&b<c becomes
// a&amp;b&lt;c. Both kinds of quote are replaced because the result also goes into attribute
// values.
std::string escaped(const std::string& text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            case '\'':
                result += "&#39;";
                break;
            default:
                result += c;
        }
    }
    return result;
}

std::string cssColour(unsigned rgb) {
    // Room for the hash, six digits and the closing null; the mask keeps a larger value from
    // needing more digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgb & 0xffffff);
    return text;
}

// Which filters show the row: "refused" for sheets that could not be read or aligned,
// "ambiguous" for sheets with ambiguous marks.
std::string filterClasses(const SheetRow& row) {
    // Each class brings its own leading space, since the result is added directly after the status
    // name. An unreadable row gets "refused" here and with it that status colour and filter; a
    // refused row already has the class from its status.
    std::string classes;
    if (row.status == SheetStatus::refused || row.status == SheetStatus::unreadable)
        classes += " refused";
    if (row.ambiguous > 0)
        classes += " ambiguous";
    return classes;
}

const char* styleSheet() {
    return R"(body{font-family:"DejaVu Sans",sans-serif;margin:1em;color:#111}
table{border-collapse:collapse}td,th{border:1px solid #bbb;padding:3px 6px;vertical-align:middle}
th{background:#eee}td.n{text-align:right}tr.refused td.status{background:#f6c7c7;font-weight:bold}
tr.missing td{color:#888}tr.ambiguous td.amb{background:#f9c6e3;font-weight:bold}
td.note{color:#a00000}img.thumb{width:90px;border:1px solid #999}
.filters a{margin-right:1em;padding:2px 8px;border:1px solid #888;border-radius:3px;
text-decoration:none;color:#000}.filters a.on{background:#333;color:#fff}
pre{margin:0;font-size:75%;white-space:pre-wrap}
)";
}

// Rows outside the filter are hidden. The filter follows the address's fragment (#refused,
// #ambiguous, #problems, #all), so a filtered view can be bookmarked and the back button undoes a
// click.
const char* filterScript() {
    // A fragment that names no filter, such as #n12 for the row of record 12, shows all rows and
    // highlights no link. The closing call applies the fragment the page was opened with, as
    // hashchange fires only on later changes.
    return R"(function applyFilter(){
  var f=location.hash.slice(1)||'all';
  var rows=document.querySelectorAll('tr.row');
  for(var i=0;i<rows.length;i++){
    var c=rows[i].classList;
    var shown=f==='refused'?c.contains('refused'):f==='ambiguous'?c.contains('ambiguous'):
      f==='problems'?c.contains('refused')||c.contains('ambiguous'):true;
    rows[i].hidden=!shown;
  }
  var links=document.querySelectorAll('.filters a');
  for(var j=0;j<links.length;j++)
    links[j].className=links[j].getAttribute('href')==='#'+f?'on':'';
}
window.addEventListener('hashchange',applyFilter);
applyFilter();
)";
}

void appendRow(std::string& page, const SheetRow& row) {
    const bool read = row.status == SheetStatus::recognised || row.status == SheetStatus::refused;
    // The id holds the first number of the row, so a run from 4 to 10 is reached as #n4 only.
    page << "<tr class=\"row " << statusName(row.status) << filterClasses(row) << "\" id=\"n"
         << row.number << "\" data-status=\"" << statusName(row.status) << "\">";
    page << "<td>";
    // The image is a bare file name, so the links work only when the page lies in the same
    // directory as the images.
    if (!row.image.empty())
        page << "<a href=\"" << escaped(row.image)
             << "\"><img class=\"thumb\" loading=\"lazy\" src=\"" << escaped(row.image)
             << "\" alt=\"sheet " << row.number << "\"></a>";
    page << "</td><td class=\"n\">" << row.number;
    if (row.count() > 1)
        page << "\u2013" << row.lastNumber;
    page << "</td><td>" << escaped(row.file) << "</td>";
    page << "<td class=\"status\">" << statusName(row.status);
    if (!row.error.empty())
        page << "<pre>" << escaped(row.error) << "</pre>";
    if (row.count() > 1)
        page << "<pre>" << runText(row) << "</pre>";
    page << "</td>";
    // The number and count cells stay empty unless the sheet was recognised; otherwise the default
    // zeros would look like readings.
    for (const int number : row.numbers) {
        page << "<td class=\"n num\">";
        if (row.status == SheetStatus::recognised)
            page << number;
        page << "</td>";
    }
    page << "<td class=\"n marked\">";
    if (row.status == SheetStatus::recognised)
        page << row.marked;
    page << "</td><td class=\"n amb\">";
    if (row.status == SheetStatus::recognised)
        page << row.ambiguous;
    page << "</td><td class=\"note\">";
    // A sheet that is refused, unreadable or missing now has an empty record line, so any line
    // recorded for it counts as a difference and is shown.
    if (row.differsFromRecords())
        page << "differs from records.txt: <pre>" << escaped(row.recordedLine) << "</pre>";
    page << "</td><td>";
    if (read)
        page << "<a href=\"" << escaped(row.image) << "\">full image</a>";
    page << "</td></tr>\n";
}

}  // namespace

ReviewSummary summarise(const std::vector<SheetRow>& rows) {
    ReviewSummary s;
    for (const SheetRow& row : rows) {
        // Only missing rows stand for more than one record, so sheets and missing add the count
        // and the other totals add one per row. A recognised sheet 1 and a missing run from 2 to
        // 10 give 10 sheets, 1 recognised and 9 missing. The ambiguous and differing totals
        // overlap the status totals and are not part of that sum.
        s.sheets += row.count();
        s.recognised += row.status == SheetStatus::recognised;
        s.refused += row.status == SheetStatus::refused;
        s.unreadable += row.status == SheetStatus::unreadable;
        s.missing += row.status == SheetStatus::missing ? row.count() : 0;
        s.withAmbiguous += row.ambiguous > 0;
        s.differing += row.differsFromRecords();
    }
    return s;
}

std::string summaryText(const ReviewSummary& s) {
    std::string text;
    text << s.sheets << " sheets: " << s.recognised << " recognised, " << s.refused << " refused, "
         << s.unreadable << " unreadable, " << s.missing << " missing, " << s.withAmbiguous
         << " with ambiguous marks, " << s.differing << " differ from records.txt";
    return text;
}

std::string reviewPage(const std::string& title, const std::vector<SheetRow>& rows) {
    std::string page;
    // The legend's colours come from the constants the images are drawn with, so the two agree.
    page << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
         << "<title>Sheet review: " << escaped(title) << "</title><style>" << styleSheet()
         << ".key-marked{color:" << cssColour(markedColour)
         << "}.key-ambiguous{color:" << cssColour(ambiguousColour) << "}</style></head>\n<body>\n";
    page << "<h1>Sheet review</h1><p>" << escaped(title) << "</p>\n";
    page << "<p id=\"summary\">" << escaped(summaryText(summarise(rows))) << "</p>\n";
    // The fragments must be spelt as filterScript compares them.
    page << "<p class=\"filters\"><a href=\"#all\">All sheets</a>"
         << "<a href=\"#problems\">Refused or ambiguous</a><a href=\"#refused\">Refused only</a>"
         << "<a href=\"#ambiguous\">Ambiguous only</a></p>\n";
    page << "<p>In the images: <span class=\"key-marked\">blue</span> marked, green empty, "
         << "<span class=\"key-ambiguous\">magenta</span> ambiguous (an outline with extra ink, "
         << "read -1); squares are answers, circles number digits; markers numbered in "
            "orange.</p>\n";
    // The twelve headings must match the cells of appendRow in number and order.
    page << "<table id=\"sheets\"><thead><tr><th></th><th>record</th><th>file</th><th>status</th>"
         << "<th>1st</th><th>2nd</th><th>3rd</th><th>4th</th><th>marked</th><th>ambiguous</th>"
         << "<th>note</th><th>image</th></tr></thead>\n<tbody>\n";
    for (const SheetRow& row : rows)
        appendRow(page, row);
    // The script runs as soon as it is parsed, so it has to follow the table whose rows it looks
    // up.
    page << "</tbody></table>\n<script>\n" << filterScript() << "</script>\n</body></html>\n";
    return page;
}

}  // namespace sheetreview
