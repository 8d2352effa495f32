/*
 * Builds the HTML report as one growing string: reportPage writes the head, the append functions
 * add their sections to the same string, and the script closes it. The statistics arrive computed
 * in ReportData, while the exam's maximum and the list of totals for the histogram are derived
 * here. Wording comes in pairs, Polish first and English second, from which in() picks by
 * data.language. The key's file name and the grade names go through escaped(), whereas the row
 * helpers insert what they are given unchanged.
 */
#include "recognisers/examreport/report_page.h"

#include <algorithm>

#include "recognisers/common/html_text.h"
#include "recognisers/examreport/histogram.h"
#include "recognisers/examreport/page_parts.h"
#include "recognisers/examreport/page_style.h"
#include "recognisers/scoring/sheet_code.h"

namespace examreport {
namespace {

using recognisers::escaped;
using recognisers::in;

// Neither argument is escaped, because a value may itself be markup, such as the span figureHtml
// gives for an undefined figure. A caller with plain text from outside has to escape it first.
std::string figureRow(const char* label, const std::string& value) {
    return std::string("<tr><th>") + label + "</th><td class=\"num\">" + value + "</td></tr>\n";
}

std::string countRow(const char* label, int count) {
    return figureRow(label, std::to_string(count));
}

// Variants may be worth different sums, so the largest one stands for the exam: variants of 10 and
// 12 points give 12. A variant number without a key yields a null pointer and is passed over.
scoring::Points examMaximum(const scoring::AnswerKey& key) {
    scoring::Points largest;
    for (int v = 0; v < scoring::variantCount; ++v) {
        if (const scoring::VariantKey* variant = key.variant(v))
            largest = std::max(largest, scoring::maximumOf(key, *variant));
    }
    return largest;
}

// Gives the numbers as "3, 5" inside a note, or an empty string when no question is cancelled, so
// appendExam can add the result without a check of its own.
std::string cancelledNote(const scoring::ItemAnalysis& a, Language language) {
    std::string list;
    for (const scoring::QuestionAnalysis& q : a.questions) {
        if (q.cancelled)
            list += (list.empty() ? "" : ", ") + std::to_string(q.question);
    }
    if (list.empty())
        return "";
    return std::string("<p class=\"note\">") +
           in(language, {"Pytania anulowane (", "Cancelled questions ("}) + list +
           in(language, {") pominięto we wszystkich wskaźnikach testu.</p>\n",
                         ") are left out of every figure of the test.</p>\n"});
}

// The points' figures and the reliability, for the whole exam or one variant.
std::string testFigureRows(const scoring::TestFigures& f, Language language) {
    // The label carries the number of questions behind the coefficient, taken from the same
    // TestFigures, so the exam and each variant show their own. It is a named string because
    // figureRow takes a const char*, which has to stay valid during the call.
    std::string alphaLabel =
        in(language, {"KR-20 (α Cronbacha, pytań: ", "KR-20 (Cronbach's α, questions: "});
    alphaLabel += std::to_string(f.questions) + ")";
    return figureRow(in(language, {"Średnia (pkt)", "Mean (points)"}),
                     figureHtml(f.mean, 2, language)) +
           figureRow(in(language, {"Mediana", "Median"}), figureHtml(f.median, 2, language)) +
           figureRow(in(language, {"Odchylenie standardowe (n − 1)", "Standard deviation (n − 1)"}),
                     figureHtml(f.deviation, 2, language)) +
           figureRow(in(language, {"Minimum", "Minimum"}), figureHtml(f.minimum, 2, language)) +
           figureRow(in(language, {"Maksimum", "Maximum"}), figureHtml(f.maximum, 2, language)) +
           figureRow(alphaLabel.c_str(), figureHtml(f.alpha, 3, language)) +
           figureRow(in(language, {"Błąd standardowy pomiaru (SD·√(1 − α))",
                                   "Standard error of measurement (SD·√(1 − α))"}),
                     figureHtml(f.measurementError, 2, language));
}

void appendExam(std::string& page, const ReportData& data) {
    const Language language = data.language;
    const scoring::ExamSummary& s = data.results.summary;
    page += std::string("<section id=\"egzamin\"><h2>") + in(language, {"Egzamin", "The exam"}) +
            "</h2>\n<table class=\"figures\" id=\"exam\">\n";
    // The same studentsGraded count is labelled as students when a sheet map was given and as
    // sheets when there was none, since without the map a sheet is not tied to a student.
    page += countRow(in(language, {"Kart ocenionych", "Sheets scored"}), s.sheetsScored) +
            countRow(s.mapped ? in(language, {"Studentów z oceną", "Students graded"})
                              : in(language, {"Kart z oceną (bez mapy kart)",
                                              "Sheets graded (no sheet map)"}),
                     s.studentsGraded) +
            countRow(in(language, {"Nieobecnych", "Absent"}), s.absent) +
            countRow(in(language, {"Kart nieprzypisanych", "Unassigned sheets"}), s.unassigned) +
            countRow(in(language, {"Kart do przeglądu", "Sheets for review"}), s.forReview) +
            figureRow(in(language, {"Maksimum punktów egzaminu", "The exam's maximum points"}),
                      pointsText(examMaximum(data.key), language)) +
            testFigureRows(data.analysis.exam, language) + "</table>\n" +
            cancelledNote(data.analysis, language) + "</section>\n";
}

// The analysed() test comes before row.score is dereferenced, so rows it turns down are never read
// for a score. Totals stay in the integer units of scoring::Points, which keeps binning free of
// rounding.
std::vector<long long> gradedTotals(const scoring::ExamResults& results) {
    std::vector<long long> totals;
    for (const scoring::ResultRow& row : results.rows) {
        if (scoring::analysed(row))
            totals.push_back(row.score->total.units);
    }
    return totals;
}

void appendDistribution(std::string& page, const ReportData& data) {
    const Language language = data.language;
    // One maximum goes to both binsOf and histogramSvg, so the bins and the drawn axis share a
    // scale; giving them different values would shift bars against the grade thresholds.
    const scoring::Points maximum = examMaximum(data.key);
    page += std::string("<section id=\"rozklad\"><h2>") +
            in(language, {"Rozkład punktów", "The distribution of the points"}) + "</h2>\n" +
            histogramSvg(binsOf(gradedTotals(data.results), maximum), maximum, data.key, language) +
            "<p class=\"note\">" +
            in(language, {"Czerwone linie: progi ocen. Liczba ocen:",
                          "Red lines: the grade thresholds. The grades given:"}) +
            "</p>\n<table id=\"grades\"><tr>";
    // The names and the counts are two table rows filled by two passes over the same vector, so
    // each count stands under its grade.
    for (const scoring::GradeCount& g : data.results.summary.grades)
        page += "<th>" + escaped(g.grade) + "</th>";
    page += "</tr><tr>";
    for (const scoring::GradeCount& g : data.results.summary.grades)
        page += "<td class=\"num\">" + std::to_string(g.count) + "</td>";
    page += "</tr></table></section>\n";
}

void appendVariants(std::string& page, const ReportData& data) {
    const Language language = data.language;
    // With fewer than two variants there is nothing to compare, so the whole section, heading
    // included, is left out.
    if (data.analysis.variants.size() < 2)
        return;
    page += std::string("<section id=\"warianty\"><h2>") + in(language, {"Warianty", "Variants"}) +
            "</h2>\n";
    for (const scoring::VariantFigures& v : data.analysis.variants) {
        page += std::string("<h3>") + in(language, {"Wariant ", "Variant "}) +
                scoring::variantLetter(v.variant) + "</h3>\n<table class=\"figures\">\n" +
                countRow(in(language, {"Studentów", "Students"}), v.figures.students) +
                testFigureRows(v.figures, language) + "</table>\n";
    }
    page += "</section>\n";
}

}  // namespace

// The button makes the heading clickable for sorting. An empty title leaves the attribute out;
// title is dereferenced, so it must not be null. Label and title go in as HTML, unescaped.
std::string sortableHeader(const std::string& label, const char* title) {
    return std::string("<th") + (*title ? std::string(" title=\"") + title + "\"" : "") +
           "><button type=\"button\">" + label + "</button></th>";
}

std::string reportPage(const ReportData& data) {
    const Language language = data.language;
    // The policy blocks loading from anywhere and lets just inline style and script through, so
    // pageStyle and pageScript must stay embedded; moved to separate files they would be refused.
    // The links are relative to raport/: wyniki.csv lies one level up, and the two other names
    // must match those in reportFileNames.
    std::string page =
        std::string("<!DOCTYPE html>\n<html lang=\"") + recognisers::languageCode(language) +
        "\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "style-src 'unsafe-inline'; script-src 'unsafe-inline'\">\n<title>" +
        in(language, {"Raport egzaminu", "Exam report"}) + "</title>\n<style>" + pageStyle +
        "</style>\n</head>\n<body>\n<h1>" + in(language, {"Raport egzaminu", "Exam report"}) +
        "</h1>\n<p class=\"note\">" + in(language, {"Klucz: ", "Key: "}) + escaped(data.key.file) +
        in(language, {"; pytań: ", "; questions: "}) + std::to_string(data.key.questionCount) +
        in(language, {". Dane: ", ". Data: "}) +
        "<a href=\"../wyniki.csv\">wyniki.csv</a>, <a href=\"pytania.csv\">pytania.csv</a>, "
        "<a href=\"egzamin.csv\">egzamin.csv</a>.</p>\n";
    // The calls set the order of the sections on the page. appendVariants may add nothing.
    appendExam(page, data);
    appendDistribution(page, data);
    appendQuestionTable(page, data);
    appendVariants(page, data);
    appendStudentList(page, data);
    // The script comes after the sections so that the tables it works on are already in the
    // document when it runs.
    return page + "<script>" + pageScript + "</script>\n</body>\n</html>\n";
}

}  // namespace examreport
