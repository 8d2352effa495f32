/*
 * Builds the question section of the report page as HTML: two notes, then a table with one row for
 * each question. A cell shows its text in the page's language and carries in data-v a value that
 * does not depend on the language, by which the page's script sorts. The script pairs headings and
 * cells by position, so the headings in appendQuestionTable and the cells in questionRow must keep
 * the same order and number.
 */
#include "recognisers/common/html_text.h"
#include "recognisers/examreport/page_parts.h"
#include "recognisers/examreport/report_csv.h"
#include "recognisers/scoring/points.h"

namespace examreport {
namespace {

using recognisers::in;

// The English form is used on a Polish page too, because the script would compare numbers with a
// decimal comma as text. Six places keep apart questions that look equal at the two places shown.
// An undefined figure gives an empty value, which the script puts last in either direction.
std::string sortValue(const scoring::Figure& figure) {
    return figure.defined() ? decimalText(figure.value, 6, Language::english) : "";
}

std::string figureCell(const scoring::Figure& figure, Language language) {
    return "<td class=\"num\" data-v=\"" + sortValue(figure) + "\">" +
           figureHtml(figure, 2, language) + "</td>";
}

// The options every variant marks right; none when the variants differ.
scoring::Options commonKey(const scoring::QuestionAnalysis& q) {
    // The empty test must come first, as front() needs an element. The result 0 has no bit set, so
    // questionRow marks no option as right.
    return !q.key.empty() && q.sameKeyInEveryVariant() ? q.key.front().correct : 0;
}

// Shows the count of all students with the two groups beneath, but sorts by the first alone: 12,
// 5, 1 gives 12 over "5 | 1" and data-v 12. The space in " right" keeps "num right" two classes.
std::string countCell(int all, int upper, int lower, bool right) {
    return std::string("<td class=\"num") + (right ? " right" : "") + "\" data-v=\"" +
           std::to_string(all) + "\">" + std::to_string(all) + "<small>" + std::to_string(upper) +
           " | " + std::to_string(lower) + "</small></td>";
}

std::string flagsCell(const scoring::QuestionAnalysis& q, Language language) {
    // The column sorts by the number of flags. A question without any gets 0, not an empty value,
    // which the script would put last in both directions.
    if (q.flags.empty())
        return "<td class=\"flags\" data-v=\"0\"></td>";
    std::string cell = "<td class=\"flags\" data-v=\"" + std::to_string(q.flags.size()) + "\"><ul>";
    for (const scoring::QuestionFlag flag : q.flags)
        cell += "<li>" + recognisers::escaped(flagText(flag, q, language)) + "</li>";
    return cell + "</ul></td>";
}

std::string questionRow(const scoring::QuestionAnalysis& q, Language language) {
    const std::string n = std::to_string(q.question);
    // Cancelled wins over flagged for the row's class, though the last cell still lists the flags.
    // The points appear twice: with a '.' for sorting and in the page's language for reading.
    std::string row = std::string("<tr id=\"q") + n + "\"" +
                      (q.cancelled       ? " class=\"cancelled\""
                       : q.flags.empty() ? ""
                                         : " class=\"flagged\"") +
                      "><td class=\"num\" data-v=\"" + n + "\">" + n + "</td><td data-v=\"" +
                      keyText(q) + "\">" + keyText(q) + "</td><td class=\"num\" data-v=\"" +
                      scoring::pointsText(q.points, '.') + "\">" + pointsText(q.points, language) +
                      "</td>";
    // The order must match the headings p, D, r and α without.
    for (const scoring::Figure* f :
         {&q.difficulty, &q.discrimination, &q.correlation, &q.alphaWithout})
        row += figureCell(*f, language);
    const scoring::Options right = commonKey(q);
    // Bit o of the key stands for the option in column o, with A at bit 0. A key of A and C is
    // binary 101, so columns 0 and 2 are marked right and column 1 is not.
    for (int o = 0; o < scoring::optionCount; ++o)
        row +=
            countCell(q.all.options[o], q.upper.options[o], q.lower.options[o], (right >> o) & 1);
    // No answer and several answers are never the key's, hence false in both.
    row += countCell(q.all.empty, q.upper.empty, q.lower.empty, false);
    row += countCell(q.all.several, q.upper.several, q.lower.several, false);
    return row + flagsCell(q, language) + "</tr>\n";
}

// How the groups were made, with this exam's sizes and cuts.
std::string groupsRule(const scoring::ItemAnalysis& a, Language language) {
    const scoring::StudentGroups& g = a.groups;
    std::string rule =
        in(language, {"Grupa górna i dolna: po 27 % studentów (zaokrąglając w górę) o "
                      "najwyższej i najniższej liczbie punktów; studenci z tą samą liczbą "
                      "punktów co ostatni w grupie są w niej wszyscy. ",
                      "The upper and lower groups: 27 % of the students each (rounded up) "
                      "with the most and the fewest points; every student with the same "
                      "points as the last one in a group is in it too. "});
    // Without students there are no sizes or cuts to state, so the general rule stands alone.
    if (a.exam.students == 0)
        return rule;
    // The size by the rule and the real groups are given apart, since ties can enlarge a group: 27
    // % of 50 is 13.5, so 14, but the upper group has 16 if two more students share the last one's
    // points.
    rule += in(language, {"Tu: 27 % z ", "Here: 27 % of "}) + std::to_string(a.exam.students) +
            in(language, {" to ", " is "}) + std::to_string(g.size) +
            in(language, {"; grupa górna: ", "; upper group: "}) + std::to_string(g.upper) +
            in(language, {" od ", " from "}) + pointsText(g.upperFrom, language) +
            in(language, {" pkt, grupa dolna: ", " points, lower group: "}) +
            std::to_string(g.lower) + in(language, {" do ", " up to "}) +
            pointsText(g.lowerTo, language) + in(language, {" pkt.", " points."});
    // Ties can make the groups meet: when all students have the same points, each group holds
    // everyone.
    if (g.overlap)
        rule += in(language, {" Grupy się pokrywają, więc D nie da się obliczyć.",
                              " The groups overlap, so D cannot be computed."});
    return rule;
}

// Goes into the page without escaping, unlike the text of groupsRule, so a '<' or '&' added here
// must be written as an entity.
const char* columnsNote(Language language) {
    return in(language,
              {"p: trudność, średni wynik pytania jako część jego punktów; D: p w grupie górnej "
               "minus p w dolnej; r: korelacja wyniku pytania z sumą pozostałych pytań "
               "(skorygowana punktowo-dwuseryjna); α bez: α testu bez tego pytania. A–E: ilu "
               "studentów zaznaczyło odpowiedź (samą lub z innymi), pod spodem grupa górna | "
               "dolna; zielone: odpowiedzi klucza. Puste: bez odpowiedzi; kilka: więcej niż "
               "jedna odpowiedź. „—”: nie da się obliczyć (powód pod kreską). Kliknij nagłówek, "
               "aby posortować.",
               "p: difficulty, the question's mean score as a share of its points; D: p in the "
               "upper group minus p in the lower; r: the correlation of the question's score with "
               "the sum of the other questions (corrected point-biserial); α without: the test's "
               "α without the question. A–E: how many students marked the option (alone or with "
               "others), beneath the upper | lower group; green: the key's options. Empty: no "
               "answer; several: more than one option. “—”: cannot be computed (the reason "
               "beneath). Click a heading to sort."});
}

}  // namespace

void appendQuestionTable(std::string& page, const ReportData& data) {
    const Language language = data.language;
    // Appends to what the page already holds. The class "sortable" is what the script looks for,
    // and the id "questions" is used by a print rule of the style sheet.
    page += std::string("<section id=\"pytania\"><h2>") + in(language, {"Pytania", "Questions"}) +
            "</h2>\n<p class=\"note\">" +
            recognisers::escaped(groupsRule(data.analysis, language)) + "</p>\n<p class=\"note\">" +
            columnsNote(language) + "</p>\n<table id=\"questions\" class=\"sortable\"><thead><tr>";
    page += sortableHeader(in(language, {"Pytanie", "Question"})) +
            sortableHeader(in(language, {"Klucz", "Key"})) +
            sortableHeader(in(language, {"Pkt", "Points"})) + sortableHeader("p") +
            sortableHeader("D") + sortableHeader("r") +
            sortableHeader(in(language, {"α bez", "α without"}));
    // These five must agree with scoring::optionCount, which sets the number of option cells in a
    // row; otherwise the later columns would stand under the wrong headings.
    for (const char* option : {"A", "B", "C", "D", "E"})
        page += sortableHeader(option);
    page += sortableHeader(in(language, {"Puste", "Empty"})) +
            sortableHeader(in(language, {"Kilka", "Several"})) +
            sortableHeader(in(language, {"Uwagi", "Notes"})) + "</tr></thead>\n<tbody>\n";
    for (const scoring::QuestionAnalysis& q : data.analysis.questions)
        page += questionRow(q, language);
    page += "</tbody></table></section>\n";
}

}  // namespace examreport
