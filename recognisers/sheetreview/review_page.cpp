/*
 * Builds the whole review as one HTML string: the head, a heading with counts and filter links, a
 * table row for each SheetRow, and last the script that filters the rows. The corrections in the
 * settings feed the counts, the row classes and the doubts cell alike. The class names given by
 * filterClasses are the same words as the fragments of the filter links and the list in the
 * script, so they have to change together. Free text such as file names and error output goes
 * through escaped, while the HTML and style pieces handed in by the settings are inserted as they
 * are.
 */
#include "recognisers/sheetreview/review_page.h"

#include <cstdio>
#include <set>

#include "imagecore/string_append.h"
#include "recognisers/common/html_text.h"
#include "recognisers/sheetreview/correction_text.h"
#include "recognisers/sheetreview/review_image.h"
#include "recognisers/sheetreview/sheet_identity.h"

namespace sheetreview {

using recognisers::escaped;

namespace {

// The # with six digits and the closing zero fills the eight bytes exactly. The mask drops
// anything above 24 bits, which would lengthen the text, and %06x keeps leading zeros: 0x1f5fd0
// gives #1f5fd0, 0xff gives #0000ff.
std::string cssColour(unsigned rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgb & 0xffffff);
    return text;
}

// Settings without corrections get one shared default object, so the callers need no test for
// null. It is static because a reference is returned, which has to stay valid after the call.
const SheetDecisions& correctionsOf(const PageSettings& settings) {
    static const SheetDecisions none;
    return settings.corrections ? *settings.corrections : none;
}

// Which filters show the row: "refused" for sheets that could not be read or aligned,
// "ambiguous" for sheets with ambiguous marks, "doubtful" for every sheet that still needs a
// decision, "decided" for those whose every doubt the corrections decide.
std::string filterClasses(const SheetRow& row, const SheetDecisions& decisions) {
    // Each class brings its own leading space, because appendRow writes the result directly behind
    // the status name. A recognised sheet with two ambiguous marks and an open doubt gets "
    // ambiguous doubtful".
    std::string classes;
    if (row.status == SheetStatus::refused || row.status == SheetStatus::unreadable)
        classes += " refused";
    if (row.ambiguous > 0)
        classes += " ambiguous";
    // An open doubt wins, so a row never carries both doubtful and decided. A row that is neither
    // gets no class here and is hidden by both of these filters.
    if (decisions.open(row))
        classes += " doubtful";
    else if (decisions.settled(row))
        classes += " decided";
    return classes;
}

// The selectors name the classes that the append functions write. A decided doubt is struck
// through by its li rule; the verdict inside it is an inline-block because the line of an outer
// element is not drawn through such a box.
const char* styleSheet() {
    return R"(body{font-family:"DejaVu Sans",sans-serif;margin:1em;color:#111}
table{border-collapse:collapse}td,th{border:1px solid #bbb;padding:3px 6px;vertical-align:top}
th{background:#eee}td.n{text-align:right}tr.refused td.status{background:#f6c7c7;font-weight:bold}
tr.missing td{color:#888}tr.ambiguous td.amb{background:#f9c6e3;font-weight:bold}
td.note{color:#a00000}img.thumb{width:90px;border:1px solid #999}
td.doubts ul{margin:0;padding-left:1.2em}td.doubts li{color:#8a0050}p.step{margin:.3em 0;color:#333}
td.doubts li.decided{color:#555;text-decoration:line-through}td.doubts li span.verdict{color:#0a7d2c;
display:inline-block;text-decoration:none;margin-left:.3em}ul.corrections{margin:.3em 0 0;
padding-left:1.2em}td.doubts ul.corrections li{color:#0a7d2c}
span.student{font-weight:bold}span.raw{color:#666;font-size:80%}p.reason{font-weight:normal}
.filters a{margin-right:1em;padding:2px 8px;border:1px solid #888;border-radius:3px;
text-decoration:none;color:#000}.filters a.on{background:#333;color:#fff}
pre{margin:0;font-size:75%;white-space:pre-wrap;font-weight:normal;max-width:18em}
)";
}

// Rows outside the filter are hidden. The filter follows the address's fragment (#doubtful,
// #decided, #refused, #ambiguous, #all; #problems is the older name of #doubtful), so a filtered
// view can be bookmarked and the back button undoes a click.
const char* filterScript() {
    // A fragment that is not in the list counts as all. That matters for addresses such as #n9,
    // which point to a row by its id: with no row hidden, the browser can show the target. The
    // call at the end applies the filter on loading, the listener whenever the fragment changes.
    return R"(function applyFilter(){
  var f=location.hash.slice(1)||'all';
  if(f==='problems')f='doubtful';
  if(['all','doubtful','decided','refused','ambiguous'].indexOf(f)<0)f='all';
  var rows=document.querySelectorAll('tr.row');
  for(var i=0;i<rows.length;i++)
    rows[i].hidden=f!=='all'&&!rows[i].classList.contains(f);
  var links=document.querySelectorAll('.filters a');
  for(var j=0;j<links.length;j++)
    links[j].className=links[j].getAttribute('href')==='#'+f?'on':'';
}
window.addEventListener('hashchange',applyFilter);
applyFilter();
)";
}

// The reason in the reader's language comes before the raw error text, which is shown whatever the
// status is. A row that stands for several records also gets the text of its run.
void appendStatus(std::string& page, const SheetRow& row, Language language) {
    page << "<td class=\"status\">" << statusText(row.status, language);
    if (row.status == SheetStatus::refused || row.status == SheetStatus::unreadable)
        page << "<p class=\"reason\">" << escaped(refusalReason(row, language)) << "</p>";
    if (!row.error.empty())
        page << "<pre>" << escaped(row.error) << "</pre>";
    if (row.count() > 1)
        page << "<pre>" << runText(row, language) << "</pre>";
    page << "</td>";
}

void appendIdentity(std::string& page, const SheetRow& row, const PageSettings& settings) {
    page << "<td class=\"numbers\">";
    // For any other status the cell is still written but stays empty, which keeps the later
    // columns in place.
    if (row.status == SheetStatus::recognised) {
        static const scoring::SheetMap noMap;
        // Without a map an empty one stands in, so the sheet's own code and numbers still appear.
        // The code and the student can each come back empty, and their lines are then left out.
        const SheetIdentity identity =
            sheetIdentity(row, settings.map ? *settings.map : noMap, settings.language);
        if (!identity.code.empty())
            page << escaped(identity.code) << "<br>";
        if (!identity.student.empty())
            page << "<span class=\"student\">" << escaped(identity.student) << "</span><br>";
        page << "<span class=\"raw\">" << escaped(identity.numbers) << "</span>";
    }
    page << "</td>";
}

// The doubts, each decided one struck through, the next steps of those left, and the sheet's
// corrections beside the readings.
void appendDoubts(std::string& page, const SheetRow& row, const PageSettings& settings) {
    const SheetDecisions& decisions = correctionsOf(settings);
    // Runs parallel to row.doubts: decided[i] is the verdict on doubts[i] in both loops below.
    const std::vector<bool> decided = decisions.decided(row);
    const Language language = settings.language;
    page << "<td class=\"doubts\">";
    if (!row.doubts.empty()) {
        page << "<ul>";
        for (std::size_t i = 0; i < row.doubts.size(); ++i)
            page << (decided[i] ? "<li class=\"decided\">" : "<li>")
                 << escaped(doubtText(row.doubts[i], language))
                 << (decided[i] ? std::string("<span class=\"verdict\">") +
                                      in(language, {"rozstrzygnięte", "decided"}) + "</span>"
                                : "")
                 << "</li>";
        page << "</ul>";
    }
    // Holds the kinds whose next step is already written. insert gives true in `second` only for a
    // new kind, so three open doubts of one kind give one step. The test of decided[i] comes
    // first, so that a decided doubt does not use up its kind for an open one after it.
    std::set<DoubtKind> told;
    for (std::size_t i = 0; i < row.doubts.size(); ++i)
        if (!decided[i] && told.insert(row.doubts[i].kind).second)
            page << "<p class=\"step\">"
                 << escaped(nextStep(row.doubts[i].kind, row, language, settings.where)) << "</p>";
    const std::vector<scoring::Correction> lines = decisions.linesOf(row.number);
    // The lines are looked up by the row's first number alone, so they are shown only where the
    // row stands for a single record.
    if (!lines.empty() && row.count() == 1) {
        page << "<ul class=\"corrections\">";
        for (const scoring::Correction& c : lines)
            page << "<li>" << in(language, {"poprawka: ", "correction: "})
                 << escaped(correctionText(c, language))
                 << (settings.takeBack ? settings.takeBack(row, c) : "") << "</li>";
        page << "</ul>";
    }
    page << "</td>";
}

// The cells follow the order of the columns in appendTableHead, and one without content is still
// written, as leaving it out would shift those after it. The decisions cell depends on the same
// setting as its heading, so both appear or neither does.
void appendRow(std::string& page, const SheetRow& row, const PageSettings& settings) {
    const Language language = settings.language;
    // Includes refused sheets: they too get the link to the full image, although only recognised
    // ones show numbers and counts of marks.
    const bool read = row.status == SheetStatus::recognised || row.status == SheetStatus::refused;
    // The id, such as n9 for record 9, is the target of the redirect that the server sends after a
    // decision.
    page << "<tr class=\"row " << statusName(row.status)
         << filterClasses(row, correctionsOf(settings)) << "\" id=\"n" << row.number
         << "\" data-status=\"" << statusName(row.status) << "\"><td>";
    if (!row.image.empty())
        page << "<a href=\"" << escaped(row.image)
             << "\"><img class=\"thumb\" loading=\"lazy\" src=\"" << escaped(row.image)
             << "\" alt=\"" << in(language, {"karta ", "sheet "}) << row.number << "\"></a>";
    page << "</td><td class=\"n\">" << row.number;
    // A run is written by its two ends, so records 12 to 15 appear as 12, an en dash and 15.
    if (row.count() > 1)
        page << "\u2013" << row.lastNumber;
    page << "</td><td>" << escaped(row.file) << "</td>";
    appendStatus(page, row, language);
    appendIdentity(page, row, settings);
    page << "<td class=\"n marked\">";
    if (row.status == SheetStatus::recognised)
        page << row.marked;
    page << "</td><td class=\"n amb\">";
    if (row.status == SheetStatus::recognised)
        page << row.ambiguous;
    page << "</td>";
    appendDoubts(page, row, settings);
    page << "<td class=\"note\">";
    if (row.differsFromRecords())
        page << in(language, {"różni się od records.txt: ", "differs from records.txt: "})
             << "<pre>" << escaped(row.recordedLine) << "</pre>";
    page << "</td><td>";
    if (read)
        page << "<a href=\"" << escaped(row.image) << "\">"
             << in(language, {"cały obraz", "full image"}) << "</a>";
    page << "</td>";
    if (settings.decisions)
        page << "<td class=\"decisions\">" << settings.decisions(row) << "</td>";
    page << "</tr>\n";
}

void appendHeading(std::string& page, const std::vector<SheetRow>& rows,
                   const PageSettings& settings) {
    const Language language = settings.language;
    page << "<h1>" << in(language, {"Przegląd kart", "Sheet review"}) << "</h1><p>"
         << escaped(settings.title) << "</p>\n";
    // The number beside the #doubtful link equals the rows which that filter leaves visible,
    // because summarise and filterClasses both ask open for it.
    const ReviewSummary summary = summarise(rows, correctionsOf(settings));
    page << "<p id=\"summary\">" << escaped(summaryText(summary, language)) << "</p>\n";
    page << "<p class=\"filters\"><a href=\"#all\">" << in(language, {"Wszystkie", "All sheets"})
         << "</a><a href=\"#doubtful\">" << in(language, {"Do decyzji", "Needing a decision"})
         << " (" << summary.doubtful << ")</a><a href=\"#decided\">"
         << in(language, {"Rozstrzygnięte", "Decided"}) << " (" << summary.decided
         << ")</a><a href=\"#refused\">" << in(language, {"Odrzucone", "Refused only"})
         << "</a><a href=\"#ambiguous\">" << in(language, {"Niejednoznaczne", "Ambiguous only"})
         << "</a></p>\n";
    // These phrases contain HTML and therefore do not go through escaped. Their key classes get
    // their colours in reviewPage from the constants that also stand for the verdicts in the
    // image.
    page << "<p>"
         << in(language, {"Na obrazach: <span class=\"key-marked\">niebieskie</span> zaznaczone, "
                          "zielone puste, <span class=\"key-ambiguous\">purpurowe</span> "
                          "niejednoznaczne (obwódka z dodatkowym tuszem, odczyt -1); kwadraty to "
                          "odpowiedzi, kółka cyfry numerów; znaczniki ponumerowane na "
                          "pomarańczowo.",
                          "In the images: <span class=\"key-marked\">blue</span> marked, green "
                          "empty, <span class=\"key-ambiguous\">magenta</span> ambiguous (an "
                          "outline with extra ink, read -1); squares are answers, circles "
                          "number digits; markers numbered in orange."})
         << "</p>\n";
}

void appendTableHead(std::string& page, const PageSettings& settings) {
    const Language language = settings.language;
    page << "<table id=\"sheets\"><thead><tr><th></th>";
    // The column names are written unescaped because one of them holds a soft hyphen entity, where
    // the browser may break the long word in a narrow column.
    for (const Phrase& column :
         {Phrase{"karta", "record"}, Phrase{"plik", "file"}, Phrase{"stan", "status"},
          Phrase{"numery", "numbers"}, Phrase{"zaznaczone", "marked"},
          Phrase{"niejedno&shy;znaczne", "ambiguous"}, Phrase{"do decyzji", "to decide"},
          Phrase{"uwaga", "note"}, Phrase{"obraz", "image"}})
        page << "<th>" << in(language, column) << "</th>";
    if (settings.decisions)
        page << "<th>" << in(language, {"decyzje", "decisions"}) << "</th>";
    page << "</tr></thead>\n<tbody>\n";
}

}  // namespace

ReviewSummary summarise(const std::vector<SheetRow>& rows, const SheetDecisions& decisions) {
    ReviewSummary s;
    for (const SheetRow& row : rows) {
        // Sheets and missing count records, so a row for a run adds its whole count; the other
        // fields add a condition, which is 0 or 1 for a row. A missing run of four and one
        // recognised sheet give 5 sheets, 4 missing and 1 recognised.
        s.sheets += row.count();
        s.recognised += row.status == SheetStatus::recognised;
        s.refused += row.status == SheetStatus::refused;
        s.unreadable += row.status == SheetStatus::unreadable;
        s.missing += row.status == SheetStatus::missing ? row.count() : 0;
        s.withAmbiguous += row.ambiguous > 0;
        s.doubtful += decisions.open(row);
        s.decided += decisions.settled(row);
        s.differing += row.differsFromRecords();
    }
    return s;
}

// The counts overlap and need not add up to the number of sheets: a recognised sheet with
// ambiguous marks is in both of those figures. The result is plain text, which appendHeading
// escapes.
std::string summaryText(const ReviewSummary& s, Language language) {
    std::string text;
    if (language == Language::polish) {
        text << "kart: " << s.sheets << ", odczytanych: " << s.recognised
             << ", odrzuconych: " << s.refused << ", nieczytelnych: " << s.unreadable
             << ", bez obrazu: " << s.missing
             << ", z niejednoznacznymi zaznaczeniami: " << s.withAmbiguous
             << ", do decyzji: " << s.doubtful << ", rozstrzygniętych: " << s.decided
             << ", różnych od records.txt: " << s.differing;
        return text;
    }
    text << s.sheets << " sheets: " << s.recognised << " recognised, " << s.refused << " refused, "
         << s.unreadable << " unreadable, " << s.missing << " missing, " << s.withAmbiguous
         << " with ambiguous marks, " << s.doubtful << " needing a decision, " << s.decided
         << " decided, " << s.differing << " differ from records.txt";
    return text;
}

std::string reviewPage(const std::vector<SheetRow>& rows, const PageSettings& settings) {
    std::string page;
    // The extra style comes after the built-in rules, so of two rules with equal specificity the
    // extra one wins. The title is plain text and is escaped in both places where it appears.
    page << "<!DOCTYPE html>\n<html lang=\"" << languageCode(settings.language)
         << "\"><head><meta charset=\"utf-8\"><title>"
         << in(settings.language, {"Przegląd kart: ", "Sheet review: "}) << escaped(settings.title)
         << "</title><style>" << styleSheet() << ".key-marked{color:" << cssColour(markedColour)
         << "}.key-ambiguous{color:" << cssColour(ambiguousColour) << "}" << settings.extraStyle
         << "</style></head>\n<body>\n";
    appendHeading(page, rows, settings);
    page << settings.beforeTable;
    appendTableHead(page, settings);
    for (const SheetRow& row : rows)
        appendRow(page, row, settings);
    // The script stands behind the table because it runs as soon as it is read and finds only the
    // rows parsed by then.
    page << "</tbody></table>\n<script>\n" << filterScript() << "</script>\n</body></html>\n";
    return page;
}

}  // namespace sheetreview
