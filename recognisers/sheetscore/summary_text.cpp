#include "recognisers/sheetscore/summary_text.h"

#include <cmath>

#include "recognisers/scoring/points.h"

namespace sheetscore {
namespace {

// The value with two decimal places and a decimal comma, trailing zeros dropped.
std::string decimal(double value) {
    const auto hundredths = static_cast<long long>(std::llround(value * 100));
    return scoring::tenThousandthsText(hundredths * 100, ',');
}

std::string line(const char* what, int count) {
    return std::string("  ") + what + ": " + std::to_string(count) + "\n";
}

}  // namespace

std::string summaryText(const scoring::ExamSummary& s) {
    std::string text = "Podsumowanie:\n";
    text += line("kart ocenionych", s.sheetsScored);
    if (!s.mapped) {
        text += line("kart z oceną (bez mapy kart: bez studentów)", s.studentsGraded);
    } else {
        text += line("studentów z oceną", s.studentsGraded);
        text += line("nieobecnych", s.absent);
        text += line("kart nieprzypisanych", s.unassigned);
        text += line("studentów z kilkoma kartami", s.duplicates);
    }
    text += line("kart do przeglądu", s.forReview);
    if (s.skipped > 0)
        text += line("kart pominiętych w poprawkach", s.skipped);
    if (s.unread > 0)
        text += line("kart bez odczytu", s.unread);
    if (s.studentsGraded > 0)
        text +=
            "  średni wynik: " + decimal(s.meanPoints) + " pkt (" + decimal(s.meanPercent) + "%)\n";
    std::string grades;
    for (const scoring::GradeCount& grade : s.grades)
        grades += (grades.empty() ? "" : ", ") + grade.grade + ": " + std::to_string(grade.count);
    if (!grades.empty())
        text += "  oceny: " + grades + "\n";
    return text;
}

std::string progressText(int done, int total) {
    return "Karty: " + std::to_string(done) + " z " + std::to_string(total);
}

}  // namespace sheetscore
