/*
 * Builds the closing summary, the progress line and the list of written files as strings; printing
 * is left to the caller. summaryText sends each count through a small accumulator that makes one
 * indented line of it, and appends the heading, the mean and the grades to the same text itself,
 * so the order of its statements is the order of the output. Wordings come in pairs, Polish first,
 * and in() picks one by the language.
 */
#include "recognisers/sheetscore/summary_text.h"

#include <cmath>

#include "recognisers/scoring/points.h"

namespace sheetscore {
namespace {

using recognisers::Phrase;

// The value with two decimal places, trailing zeros dropped: a decimal comma in Polish, a point
// in English.
std::string decimal(double value, Language language) {
    // Rounds to hundredths first, halves away from zero, then scales to the ten-thousandths the
    // formatter takes: 14.125 gives 1412.5, then 1413, then 141300, shown as 14,13 in Polish.
    const auto hundredths = static_cast<long long>(std::llround(value * 100));
    return scoring::tenThousandthsText(hundredths * 100, language == Language::polish ? ',' : '.');
}

class Summary {
  public:
    explicit Summary(Language language) : language_(language) {}

    void line(const Phrase& what, int count) {
        text += std::string("  ") + in(language_, what) + ": " + std::to_string(count) + "\n";
    }

    std::string text;

  private:
    Language language_;
};

// Joins the grades in the order given, as "dst: 30, bdb: 5"; no grades give an empty string, on
// which summaryText leaves the line out.
std::string gradeCounts(const std::vector<scoring::GradeCount>& counts) {
    std::string grades;
    for (const scoring::GradeCount& grade : counts)
        grades += (grades.empty() ? "" : ", ") + grade.grade + ": " + std::to_string(grade.count);
    return grades;
}

}  // namespace

std::string summaryText(const scoring::ExamSummary& s, Language language) {
    Summary summary(language);
    summary.text = in(language, {"Podsumowanie:\n", "Summary:\n"});
    summary.line({"kart ocenionych", "sheets scored"}, s.sheetsScored);
    // Without a sheet map studentsGraded is worded as a count of sheets, and the three counts that
    // need a list of students are left out.
    if (!s.mapped) {
        summary.line({"kart z oceną (bez mapy kart: bez studentów)",
                      "sheets graded (no sheet map: no students)"},
                     s.studentsGraded);
    } else {
        summary.line({"studentów z oceną", "students graded"}, s.studentsGraded);
        summary.line({"nieobecnych", "absent"}, s.absent);
        summary.line({"kart nieprzypisanych", "sheets unassigned"}, s.unassigned);
        summary.line({"studentów z kilkoma kartami", "students with several sheets"}, s.duplicates);
    }
    summary.line({"kart do przeglądu", "sheets for review"}, s.forReview);
    // Unlike the counts above, which are shown even at zero, these two appear only when there is
    // something to tell.
    if (s.skipped > 0)
        summary.line({"kart pominiętych w poprawkach", "sheets left out by the corrections"},
                     s.skipped);
    if (s.unread > 0)
        summary.line({"kart bez odczytu", "sheets without a reading"}, s.unread);
    // With nobody graded there is no mean to show.
    if (s.studentsGraded > 0)
        summary.text += in(language, {"  średni wynik: ", "  mean score: "}) +
                        decimal(s.meanPoints, language) + in(language, {" pkt (", " pt ("}) +
                        decimal(s.meanPercent, language) + "%)\n";
    if (const std::string grades = gradeCounts(s.grades); !grades.empty())
        summary.text += in(language, {"  oceny: ", "  grades: "}) + grades + "\n";
    return summary.text;
}

std::string progressText(int done, int total, Language language) {
    return in(language, {"Karty: ", "Sheets: "}) + std::to_string(done) +
           in(language, {" z ", " of "}) + std::to_string(total);
}

std::string resultsLine(const std::vector<std::string>& files, Language language) {
    std::string line = in(language, {"Wyniki: ", "Results: "});
    for (std::size_t i = 0; i < files.size(); ++i)
        line += (i == 0 ? "" : ", ") + files[i];
    return line + "\n";
}

}  // namespace sheetscore
