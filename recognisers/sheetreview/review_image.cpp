/*
 * Draws what was read from a sheet over its picture and saves the result as a PNG.
 * writeReviewImage makes the canvas and hands its one cairo context to the drawing functions in
 * turn, so what is drawn later covers what came before. The context keeps the last colour set,
 * which is why each function sets its own. Sheet positions pass through imageX and imageY, the
 * latter also needing the number of rows.
 */
#include "recognisers/sheetreview/review_image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "imagecore/string_append.h"
#include "recognisers/sheetpicture/sheet_canvas.h"
#include "recognisers/sheetreview/doubt_text.h"

namespace sheetreview {

namespace {

using sheetpicture::fittedText;
using sheetpicture::outline;
using sheetpicture::setColour;
using sheetpicture::text;

// An aligned sheet's markers are numbered by the corner they were read as (1 lower-left,
// 2 lower-right, 3 upper-left, 4 upper-right of the sheet, also when it is turned); a
// refused sheet's in the order they were found.
void drawMarkers(cairo_t* cr, const recognition::SheetReading& reading, int rows) {
    const double half = TestImg::markerSize / 4.0 + 4;
    std::vector<Pair> markers = reading.survey.markers;
    if (!reading.refused())
        markers.assign(reading.corners.begin(), reading.corners.end());
    int number = 1;
    for (const Pair& m : markers) {
        const double cx = imageX(m.x);
        const double cy = imageY(m.y, rows);
        setColour(cr, markerColour);
        outline(cr, cx, cy, half, 3);
        std::string label;
        text(cr, cx + half + 3, cy + 6, 18, label << number++);
    }
}

// Tells by position in reading.fields what is drawn as a circle: entries 0 to 17 and those from
// 272 on. Entries 18 to 271, both included, are drawn as squares.
bool numberEntry(std::size_t index) {
    return index < 18 || index > 271;
}

// Answer fields as squares, number digits as circles; ambiguous ones loudest.
void drawFields(cairo_t* cr, const recognition::SheetReading& reading, int rows) {
    for (std::size_t i = 0; i < reading.fields.size(); ++i) {
        const recognition::FieldReading& f = reading.fields[i];
        // A field without a verdict was not judged, so it gets no outline, not even that of an
        // empty one.
        if (!f.verdict)
            continue;
        const FieldStyle style = fieldStyle(*f.verdict);
        const double cx = imageX(f.x);
        const double cy = imageY(f.y, rows);
        setColour(cr, style.colour);
        if (numberEntry(i)) {
            cairo_set_line_width(cr, style.lineWidth);
            cairo_arc(cr, cx, cy, style.half, 0, 2 * M_PI);
            // Stroking also clears the path; otherwise cairo would join this circle to the next
            // arc with a line.
            cairo_stroke(cr);
        } else {
            outline(cr, cx, cy, style.half, style.lineWidth);
        }
    }
}

// Draws only for a refusal that has a blot; other refusals are told in the header alone.
void drawRefusal(cairo_t* cr, const recognition::Refusal& refusal, int rows, Language language) {
    if (refusal.blot) {
        const recognition::ComponentStats& s = refusal.blot->stats;
        const double left = imageX(s.minX) - 6;
        // Sheet rows count upwards and image rows downwards, so the top edge comes from maxY and
        // the bottom from minY. The frame stands 6 pixels out and its line, 4 wide, reaches 2 back
        // in, leaving 4 clear around the blot.
        const double top = imageY(s.maxY, rows) - 6;
        const double right = imageX(s.maxX) + 6;
        const double bottom = imageY(s.minY, rows) + 6;
        setColour(cr, refusedColour);
        cairo_set_line_width(cr, 4);
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        cairo_stroke(cr);
        text(cr, left, top - 8, 20,
             in(language,
                {"plama: tu karta została odrzucona", "blot: the sheet was refused here"}));
    }
}

// What the survey found: a blot stops it before the markers are all counted, so its count is
// not told then.
std::string refusalFindings(const recognition::Refusal& refusal, Language language) {
    std::string found;
    // A blot of 900 pixels reads "blot of 900 pixels, box [10,40]x[5,30]", columns first and then
    // rows, in the sheet's own coordinates. A refusal that is neither a blot nor a wrong marker
    // count gives empty text.
    if (refusal.blot) {
        const recognition::ComponentStats& s = refusal.blot->stats;
        found << in(language, {"plama: ", "blot of "}) << s.n
              << in(language, {" pikseli, ramka [", " pixels, box ["}) << s.minX << "," << s.maxX
              << "]x[" << s.minY << "," << s.maxY << "]";
    } else if (refusal.kind == recognition::RefusalKind::markerCount) {
        found << in(language, {"znaczniki znalezione: ", "markers found: "}) << refusal.markersFound
              << in(language, {" z 4", " of 4"});
    }
    return found;
}

void drawHeader(cairo_t* cr, const SheetRow& row, const recognition::SheetReading& reading,
                int width, Language language) {
    const bool refused = reading.refused();
    setColour(cr, refused ? refusedColour : 0xf2f2f2);
    cairo_rectangle(cr, 0, 0, width, headerHeight);
    cairo_fill(cr);
    setColour(cr, refused ? 0xffffff : 0x000000);
    std::string first;
    first << row.file << in(language, {"   karta ", "   record "}) << row.number << "   "
          << statusText(row.status, language);
    text(cr, 12, 30, 24, first);
    if (refused) {
        // The reason is fitted to the picture's width less a margin of 12 on each side.
        fittedText(cr, 12, 60, 18, width - 24, refusalReason(row, language));
        text(cr, 12, 86, 18, refusalFindings(*reading.survey.refusal, language));
        return;
    }
    std::string second;
    second << in(language, {"numery ", "numbers "}) << row.numbers[0] << "; " << row.numbers[1]
           << "; " << row.numbers[2] << "; " << row.numbers[3]
           << in(language, {"   zaznaczone odpowiedzi ", "   marked answers "}) << row.marked
           << in(language, {"   niejednoznaczne ", "   ambiguous marks "}) << row.ambiguous;
    text(cr, 12, 60, 20, second);
    // The legend's colour boxes stand 170 pixels apart, at 12, 182 and 352, which leaves x at 522
    // for the note on squares and circles.
    double x = 12;
    for (const auto& [colour, label] :
         {std::pair{markedColour, Phrase{"zaznaczone", "marked"}},
          std::pair{emptyColour, Phrase{"puste", "empty"}},
          std::pair{ambiguousColour, Phrase{"niejednoznaczne", "ambiguous"}}}) {
        setColour(cr, colour);
        cairo_rectangle(cr, x, 72, 16, 16);
        cairo_fill(cr);
        setColour(cr, 0x000000);
        text(cr, x + 22, 86, 16, in(language, label));
        x += 170;
    }
    text(cr, x, 86, 16,
         in(language, {"kwadraty: odpowiedzi, kółka: cyfry numerów",
                       "squares: answers, circles: number digits"}));
}

}  // namespace

// Any verdict but 1 and 0 counts as ambiguous. Its box is 46 pixels wide against 38 for the
// others, and its line is the thickest.
FieldStyle fieldStyle(int verdict) {
    constexpr int half = 19;  // image pixels: a box a little larger than a printed mark
    if (verdict == 1)
        return {markedColour, half, 4};
    if (verdict == 0)
        return {emptyColour, half, 2};
    return {ambiguousColour, half + 4, 6};
}

void writeReviewImage(const TestImg& sheet, const recognition::SheetReading& reading,
                      const SheetRow& row, const std::string& path, Language language) {
    const sheetpicture::SheetCanvas canvas(sheet, row.file);
    cairo_t* cr = canvas.context();
    const int rows = canvas.sheetRows();
    drawFields(cr, reading, rows);
    drawMarkers(cr, reading, rows);
    // The refusal may be dereferenced only for a refused sheet; drawHeader keeps to the same
    // condition.
    if (reading.refused())
        drawRefusal(cr, *reading.survey.refusal, rows, language);
    // Comes last because it fills a strip across the top, covering any field or marker drawn
    // there.
    drawHeader(cr, row, reading, canvas.width(), language);
    canvas.writePng(path);
}

}  // namespace sheetreview
