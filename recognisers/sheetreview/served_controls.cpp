/*
 * Builds the HTML with which one sheet is corrected: small forms that post to the same address,
 * each with the record number in a hidden field. What a form asks for is told by the name and
 * value of its text field or of the button pressed, so these must match what the reader of the
 * posted form expects. sheetControls puts the parts together in a fixed order, and each part
 * decides from the row's status and the SheetControls whether it appears. The texts follow the
 * chosen language, but the field names and values do not.
 */
#include "recognisers/sheetreview/served_controls.h"

#include "imagecore/string_append.h"
#include "recognisers/common/html_text.h"
#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/points.h"
#include "recognisers/scoring/sheet_code.h"
#include "recognisers/sheetreview/review_decisions.h"
#include "recognisers/sheetreview/sheet_doubts.h"
#include "recognisers/sheetreview/sheet_identity.h"

namespace sheetreview {

using recognisers::escaped;
using scoring::Correction;

namespace {

// Leaves the form element open: the caller adds its fields and must close it. The name becomes the
// CSS class that controlsStyle() refers to.
std::string formStart(const SheetRow& row, const char* name) {
    std::string html;
    html << "<form method=\"post\" action=\"poprawka\" class=\"" << name
         << "\"><input type=\"hidden\" name=\"karta\" value=\"" << row.number << "\">";
    return html;
}

// Names what is to be taken back, not the value it was set to: a correction of question 12 gives
// "pytanie 12", whichever options it holds. The words are part of the posted form, so they are not
// translated.
std::string takeBackTarget(const Correction& c) {
    switch (c.kind) {
        case Correction::Kind::answer:
            return "pytanie " + std::to_string(c.question);
        case Correction::Kind::answers:
            return "odpowiedzi";
        case Correction::Kind::student:
            return "student";
        case Correction::Kind::skip:
            return "pomin";
    }
    // Reached only by a kind outside the cases above.
    return "";
}

// The points and grade the scoring library gives, with the variant scored under; or why the
// sheet is not scored.
void appendScore(std::string& html, const SheetControls& controls) {
    // Without a result there is nothing to tell, not even a reason.
    const scoring::ResultRow* result = controls.result;
    if (!result)
        return;
    const Language language = controls.language;
    // Two reasons are told apart by the variant: when it is known, the key lacks it; when it is
    // not, assigning the sheet to a student is suggested.
    if (!result->score) {
        html << "<p class=\"score none\">"
             << (result->variant ? in(language, {"nie policzono: klucz nie ma wariantu ",
                                                 "not scored: the key has no variant "}) +
                                       std::string(1, scoring::variantLetter(*result->variant))
                                 : in(language, {"nie policzono: nie wiadomo, który to wariant "
                                                 "(przypisz kartę studentowi)",
                                                 "not scored: its variant cannot be told "
                                                 "(assign the sheet to a student)"}))
             << "</p>";
        return;
    }
    // The comma is the decimal separator in both languages.
    html << "<p class=\"score\">" << in(language, {"punkty: ", "points: "})
         << scoring::pointsText(result->score->total, ',') << " / "
         << scoring::pointsText(result->score->maximum, ',');
    if (result->grade)
        html << in(language, {", ocena: ", ", grade: "}) << escaped(*result->grade);
    if (result->variant)
        html << in(language, {", wariant ", ", variant "})
             << scoring::variantLetter(*result->variant);
    html << "</p>";
}

// One button per option of every question: marked as read (m), ambiguous as read (a), in the
// answer that counts (on), the question corrected (c).
void appendGrid(std::string& html, const SheetRow& row, const SheetControls& controls) {
    // A sheet that was not read gets a grid only once its answers have been keyed in; until then
    // there is nothing to show in it.
    const bool read = row.status == SheetStatus::recognised;
    if (!read && !(controls.decided && controls.decided->keyedIn))
        return;
    // The grid starts unfolded when the sheet has doubts, and folded otherwise.
    html << "<details class=\"grid\"" << (row.doubts.empty() ? "" : " open") << "><summary>"
         << in(controls.language, {"odpowiedzi (kliknij opcję, by ją zmienić)",
                                   "answers (click an option to change it)"})
         << "</summary>" << formStart(row, "grid");
    for (int q = 1; q <= controls.questions; ++q) {
        // Questions count from 1 on the page and from 0 in the readings, hence q - 1. A sheet that
        // was not read has no marks of its own, so its grid shows the corrections only.
        const OptionBits marked = read ? optionsWith(row.answers, q - 1, 1) : 0;
        const OptionBits ambiguous = read ? optionsWith(row.answers, q - 1, -1) : 0;
        const auto& corrected = controls.decided
                                    ? controls.decided->answers[static_cast<std::size_t>(q - 1)]
                                    : std::optional<scoring::Options>();
        // A correction replaces the whole reading of the question, also when it holds no option at
        // all. With A read and the question corrected to C, marked is 1 and counted is 4: button A
        // gets class "m" and button C gets "on".
        const OptionBits counted = corrected ? *corrected : marked;
        html << "<span class=\"q" << (corrected ? " c" : "") << "\" id=\"q" << row.number << "_"
             << q << "\"><b>" << q << "</b>";
        for (int o = 0; o < optionsPerQuestion; ++o) {
            // Bit 0 is A, bit 1 is B and so on, the same order as the letters.
            const OptionBits bit = 1u << o;
            const char letter = static_cast<char>('A' + o);
            // A browser sends only the button that was pressed, so one form serves the whole grid:
            // option C of question 12 posts "12:C". The value tells which option was clicked, not
            // the state it should end in.
            html << "<button name=\"przelacz\" value=\"" << q << ":" << letter << "\" class=\""
                 << (marked & bit ? "m " : "") << (ambiguous & bit ? "a " : "")
                 << (counted & bit ? "on" : "") << "\">" << letter << "</button>";
        }
        html << "</span>";
    }
    html << "</form></details>";
}

// Offered for every status but recognised, so a missing sheet can be keyed in as well as a refused
// or unreadable one.
void appendKeyIn(std::string& html, const SheetRow& row, const SheetControls& controls) {
    if (row.status == SheetStatus::recognised)
        return;
    const Language language = controls.language;
    html << formStart(row, "keyin") << "<label>"
         << in(language, {"odpowiedzi karty (", "the sheet's answers ("}) << controls.questions
         << in(language, {" grup, np. A C BD -): ", " groups, e.g. A C BD -): "})
         << "<input name=\"odpowiedzi\" autocomplete=\"off\"></label><button>"
         << in(language, {"zapisz odpowiedzi", "save the answers"}) << "</button></form>";
}

void appendAssignAndSkip(std::string& html, const SheetRow& row, const SheetControls& controls) {
    const Language language = controls.language;
    // The field takes its suggestions from the list "studenci" that studentList() writes, so the
    // page must contain that list; without a map there is nobody to assign to.
    if (controls.withMap)
        html << formStart(row, "assign") << "<input name=\"student\" list=\"studenci\" "
             << "autocomplete=\"off\" placeholder=\""
             << in(language, {"nazwisko lub numer albumu", "name or album number"}) << "\"><button>"
             << in(language, {"przypisz studentowi", "assign to the student"})
             << "</button></form>";
    html << formStart(row, "skip") << "<button name=\"pomin\" value=\"tak\">"
         << in(language, {"pomiń kartę", "leave the sheet out"}) << "</button></form>";
}

}  // namespace

// The form carries the row's number and the target of the correction, which together tell what to
// take back.
std::string takeBackForm(const SheetRow& row, const Correction& correction, Language language) {
    std::string html = formStart(row, "takeback");
    html << "<button name=\"cofnij\" value=\"" << takeBackTarget(correction) << "\">"
         << in(language, {"cofnij", "take back"}) << "</button></form>";
    return html;
}

std::string sheetControls(const SheetRow& row, const SheetControls& controls) {
    // A form names a single record number, so a row that stands for a run of missing numbers gets
    // no controls.
    if (row.count() != 1)
        return "";
    std::string html;
    appendScore(html, controls);
    appendKeyIn(html, row, controls);
    appendGrid(html, row, controls);
    appendAssignAndSkip(html, row, controls);
    return html;
}

// Each option is the album number, surname and first name as one text, and that whole text is what
// the field holds after a choice. The id must stay the same as the list attribute of the assign
// form.
std::string studentList(const scoring::SheetMap& map) {
    std::string html = "<datalist id=\"studenci\">";
    for (const scoring::MappedSheet* page : map.students()) {
        const scoring::Student& s = page->sheet.student;
        html << "<option value=\"" << escaped(s.album + " " + s.surname + " " + s.firstName)
             << "\">";
    }
    return html + "</datalist>";
}

// The class names are those written above. Marks as read (m, a) set the border and the counted
// answer (on) sets the background, so a button can show both at once; the rule for a corrected
// question (c) is more specific and turns that background green.
const char* controlsStyle() {
    return R"(td.decisions{width:25em;max-width:25em}td.decisions form{display:inline;margin:0}
td.decisions form.keyin input{width:95%;display:block}td.decisions form.assign input{width:14em}
td.decisions form.keyin label{display:block}
td.decisions form.grid{display:grid;grid-template-columns:repeat(2,max-content);gap:1px 6px}
span.q{display:inline-block;margin:1px 6px 1px 0;white-space:nowrap}span.q b{display:inline-block;
width:1.6em;text-align:right;margin-right:2px;font-size:80%}span.q.c b{color:#0a7d2c}
span.q button{width:1.6em;padding:0;margin:0;border:1px solid #999;background:#fff;font-size:90%}
span.q button.m{border:2px solid #1f5fd0}span.q button.a{border:3px solid #e0007a}
span.q button.on{background:#1f5fd0;color:#fff}span.q.c button.on{background:#0a7d2c}
ul.corrections{margin:0 0 .3em;padding-left:1.2em;color:#0a7d2c}p.score{margin:0 0 .3em;
font-weight:bold}p.score.none{color:#a00000}details.grid{margin:.3em 0}p.error{color:#a00000;font-weight:bold}
)";
}

}  // namespace sheetreview
