/*
 * Turns a finished item analysis into semicolon-separated text in memory. questionsCsv and examCsv
 * build a header line and then append fields in the same order, so a change to the header needs
 * the same change in the code that fills the rows. Here a field brings its own leading semicolon,
 * which is why an undefined figure still keeps its column. keyText also serves outside the CSV, so
 * it adds no separator.
 */
#include "recognisers/examreport/report_csv.h"

#include <charconv>

#include "recognisers/scoring/sheet_code.h"

namespace examreport {
namespace {

// The shortest text that reads back as the same double; empty when undefined.
void appendFigure(std::string& out, const scoring::Figure& figure) {
    if (!figure.defined())
        return;
    // The shortest round-trip form of a double needs at most 24 characters, so to_chars has room
    // and its error code is not looked at.
    char text[32];
    const double value = figure.value == 0 ? 0.0 : figure.value;  // never "-0"
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

// Adds seven fields in the order groupHeader names them: options A to E, then empty, then several.
void appendCounts(std::string& out, const scoring::OptionCounts& counts) {
    for (int count : counts.options)
        out += ';' + std::to_string(count);
    out += ';' + std::to_string(counts.empty) + ';' + std::to_string(counts.several);
}

std::string groupHeader(const char* group) {
    std::string header;
    for (const char* column : {"A", "B", "C", "D", "E", "puste", "podwojne"})
        header += std::string(";") + group + "_" + column;
    return header;
}

}  // namespace

std::string keyText(const scoring::QuestionAnalysis& question) {
    if (question.key.empty())
        return "";
    if (question.sameKeyInEveryVariant())
        return scoring::optionsText(question.key.front().correct);
    // With variant A keyed B and variant B keyed C this gives "A:B B:C"; the space goes before
    // each entry but the first.
    std::string text;
    for (const scoring::VariantOptions& k : question.key) {
        text += text.empty() ? "" : " ";
        text += scoring::variantLetter(k.variant);
        text += ':';
        text += scoring::optionsText(k.correct);
    }
    return text;
}

std::string questionsCsv(const scoring::ItemAnalysis& analysis) {
    std::string csv =
        "pytanie;trudnosc;dyskryminacja;korelacja;alfa_bez;A;B;C;D;E;puste;podwojne;"
        "klucz;anulowane" +
        groupHeader("gorna") + groupHeader("dolna") + "\n";
    for (const scoring::QuestionAnalysis& q : analysis.questions) {
        csv += std::to_string(q.question);
        for (const scoring::Figure* f :
             {&q.difficulty, &q.discrimination, &q.correlation, &q.alphaWithout}) {
            csv += ';';
            appendFigure(csv, *f);
        }
        appendCounts(csv, q.all);
        // The key is field 12 counting from 0, after the question, four figures and seven counts.
        csv += ';' + keyText(q) + ';' + (q.cancelled ? "1" : "0");
        appendCounts(csv, q.upper);
        appendCounts(csv, q.lower);
        csv += '\n';
    }
    return csv;
}

std::string examCsv(const scoring::ItemAnalysis& analysis) {
    const scoring::TestFigures& f = analysis.exam;
    std::string csv = "studenci;srednia;mediana;odchylenie;kr20;sem\n" + std::to_string(f.students);
    for (const scoring::Figure* figure :
         {&f.mean, &f.median, &f.deviation, &f.alpha, &f.measurementError}) {
        csv += ';';
        appendFigure(csv, *figure);
    }
    return csv + "\n";
}

}  // namespace examreport
