/*
 * Draws the key and the scored result over a sheet that is already on a canvas. drawMarkedSheet
 * takes the variant's questions one by one, drawQuestion outlines options where the reading found
 * their fields and writes the points beside them, and the header band is painted last. Variant,
 * score and key entry are dereferenced without a check, so the row must be scored and its variant
 * must be in the key.
 */
#include "recognisers/examreport/marked_sheet.h"

#include <string>

#include "recognisers/examreport/report_text.h"
#include "recognisers/scoring/sheet_code.h"

namespace examreport {
namespace {

using recognisers::in;
using recognisers::Language;
using sheetpicture::imageX;
using sheetpicture::imageY;
using sheetpicture::setColour;

// The answers start at entry 22 of the field table, after 22 entries that are not answers.
constexpr int firstAnswerEntry = 22;

void drawMissed(cairo_t* cr, double cx, double cy, double half) {
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, rightColour);
    sheetpicture::outline(cr, cx, cy, half, missedLine);
    // The dash pattern stays in the cairo context, so without this reset the next solid outline
    // would be dashed too. The colour is not put back; callers set their own.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The question's options as marked and as the key has them, and its points beside option E.
void drawQuestion(cairo_t* cr, const recognition::SheetReading& reading, int rows, int q,
                  const scoring::KeyQuestion& kq, const scoring::ResultRow& row,
                  Language language) {
    const scoring::Options answer = row.questions[q].answer;
    for (int o = 0; o < scoring::optionCount; ++o) {
        const recognition::FieldReading& f = reading.fields[answerEntry(q, o)];
        const double cx = imageX(f.x);
        const double cy = imageY(f.y, rows);
        // Option sets are bit masks with A as bit 0: a value of 6 (binary 00110) means B and C.
        const bool marked = (answer >> o) & 1;
        const bool right = (kq.correct >> o) & 1;
        if (marked) {
            // Cancelled comes first, so a mark there is grey whether or not the key has it. An
            // option left empty on a cancelled question gets no outline at all.
            setColour(cr, kq.cancelled ? cancelledColour : right ? rightColour : wrongColour);
            sheetpicture::outline(cr, cx, cy, markHalf, markLine);
        } else if (right && !kq.cancelled) {
            drawMissed(cr, cx, cy, markHalf);
        }
    }
    // The last option is the rightmost place the label must clear, so the text starts 10 pixels
    // beyond its square.
    const recognition::FieldReading& e = reading.fields[answerEntry(q, scoring::optionCount - 1)];
    const scoring::QuestionScore& score = row.score->questions[q];
    std::string label = std::to_string(q + 1) + ": ";
    label += kq.cancelled ? in(language, {"anulowane", "cancelled"})
                          : pointsText(score.points, language) + in(language, {" pkt", " pt"});
    // The sign of the points decides the colour, so partial credit is green like full points, a
    // penalty is red and zero is dark grey.
    setColour(cr, kq.cancelled             ? cancelledColour
                  : score.points.units > 0 ? rightColour
                  : score.points.units < 0 ? wrongColour
                                           : 0x333333);
    sheetpicture::text(cr, imageX(e.x) + markHalf + 10, imageY(e.y, rows) + 7, 18, label);
}

std::string studentLine(const scoring::ResultRow& row, Language language) {
    std::string line;
    // A row may lack a student; the sheet number added below then still tells which sheet this is.
    if (row.student)
        line = row.student->surname + " " + row.student->firstName +
               in(language, {"   nr albumu ", "   album number "}) + row.student->album;
    else
        line = in(language, {"karta bez studenta", "sheet without a student"});
    line += in(language, {"   karta ", "   sheet "}) + std::to_string(row.sheet);
    if (row.variant)
        line += in(language, {", wariant ", ", variant "}) +
                std::string(1, scoring::variantLetter(*row.variant));
    return line;
}

void drawHeader(cairo_t* cr, const scoring::ResultRow& row, int width, Language language) {
    // The band is filled before the texts because they lie on it.
    setColour(cr, 0xf2f2f2);
    cairo_rectangle(cr, 0, 0, width, sheetpicture::headerHeight);
    cairo_fill(cr);
    setColour(cr, 0x000000);
    // 24 less than the width leaves 12 pixels free at either side.
    sheetpicture::fittedText(cr, 12, 30, 24, width - 24, studentLine(row, language));
    const std::string points =
        in(language, {"punkty: ", "points: "}) + pointsText(row.score->total, language) +
        in(language, {" z ", " of "}) + pointsText(row.score->maximum, language) +
        in(language, {"   ocena: ", "   grade: "}) +
        (row.grade ? *row.grade : in(language, {"brak", "none"}));
    sheetpicture::text(cr, 12, 60, 22, points);
    // The legend's entries are 110 pixels apart, at 12 and 122; the loop leaves x at 232 for the
    // dashed one, which needs drawMissed instead of a solid outline.
    double x = 12;
    for (const auto& [colour, label] :
         {std::pair{rightColour, recognisers::Phrase{"dobrze", "right"}},
          std::pair{wrongColour, recognisers::Phrase{"źle", "wrong"}}}) {
        setColour(cr, colour);
        sheetpicture::outline(cr, x + 8, 80, 7, 3);
        setColour(cr, 0x000000);
        sheetpicture::text(cr, x + 22, 86, 16, in(language, label));
        x += 110;
    }
    drawMissed(cr, x + 8, 80, 7);
    setColour(cr, 0x000000);
    sheetpicture::text(cr, x + 22, 86, 16,
                       in(language, {"poprawna, niezaznaczona", "right, left empty"}));
}

}  // namespace

// Options of a question lie next to each other: question 1, option 2 is entry 22 + 1 * 5 + 2 = 29.
int answerEntry(int question, int option) {
    return firstAnswerEntry + question * scoring::optionCount + option;
}

void drawMarkedSheet(const sheetpicture::SheetCanvas& canvas,
                     const recognition::SheetReading& reading, const scoring::AnswerKey& key,
                     const scoring::ResultRow& row, Language language) {
    cairo_t* cr = canvas.context();
    // key.variant gives a pointer that is dereferenced at once, as is the row's optional variant.
    const scoring::VariantKey& variant = *key.variant(*row.variant);
    for (int q = 0; q < static_cast<int>(variant.questions.size()); ++q)
        drawQuestion(cr, reading, canvas.sheetRows(), q, variant.questions[q], row, language);
    // Drawn last, so the band covers whatever the question marks put into its area.
    drawHeader(cr, row, canvas.width(), language);
}

}  // namespace examreport
