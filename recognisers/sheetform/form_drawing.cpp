/*
 * Draws the form with cairo from positions that are already settled. drawBlankForm puts down the
 * empty marks, lines and texts that pages share, and drawPageContent adds the filled marks and
 * texts of one page. Positions arrive with y upwards and pass through downward just before they
 * reach cairo. The helpers start or leave an empty path, so that no shape is joined to the one
 * before.
 */
#include "recognisers/sheetform/form_drawing.h"

#include <numbers>

#include "sheetgeometry/mark_shapes.h"

namespace sheetform {
namespace {

namespace geo = sheetgeometry;
using geo::Shape;

// Turns the y axis over; lengths such as radii and heights need no turning.
double downward(double y) {
    return geo::pageHeight - y;
}

// Rings and frames are stroked along the middle of their line, disks and squares filled:
// the same ink as Shape::contains describes.
void drawShape(cairo_t* cr, const Shape& shape, geo::Point centre) {
    const double x = centre.x;
    const double y = downward(centre.y);
    // A stroke spreads half its width to either side of the path. With outer 20 and inner 16, a
    // line of width 4 along 18 inks exactly 16 to 20.
    const double middle = (shape.outer + shape.inner) / 2;
    // No line from where the last text ended to the shape.
    cairo_new_path(cr);
    cairo_set_line_width(cr, shape.outer - shape.inner);
    switch (shape.kind) {
        case Shape::Kind::Disk:
            cairo_arc(cr, x, y, shape.outer, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
            break;
        case Shape::Kind::Ring:
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, middle, 0, 2 * std::numbers::pi);
            cairo_stroke(cr);
            break;
        case Shape::Kind::Square:
            cairo_rectangle(cr, x - shape.outer, y - shape.outer, 2 * shape.outer, 2 * shape.outer);
            cairo_fill(cr);
            break;
        case Shape::Kind::Frame:
            cairo_rectangle(cr, x - middle, y - middle, 2 * middle, 2 * middle);
            cairo_stroke(cr);
            break;
    }
}

void drawRule(cairo_t* cr, const Box& rule) {
    cairo_new_path(cr);
    // Cairo takes the corner with the smallest x and y, which after the turn is the rule's upper
    // left one; the height stays positive because top is the larger y in the sheet's geometry.
    cairo_rectangle(cr, rule.left, downward(rule.top), rule.right - rule.left,
                    rule.top - rule.bottom);
    cairo_fill(cr);
}

}  // namespace

void drawText(cairo_t* cr, const FormFonts& fonts, const PlacedText& text) {
    fonts.select(cr, text.style.face, text.style.size);
    // cairo_show_text starts at the current point and sets the text on it as its baseline.
    cairo_move_to(cr, text.origin.x, downward(text.origin.y));
    cairo_show_text(cr, text.text.c_str());
    cairo_new_path(cr);
}

void drawBlankForm(cairo_t* cr, const FormFonts& fonts, const FormLayout& layout) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Mitred joins keep the corners of stroked frames square out to their outer edge.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (const geo::Mark& mark : geo::allMarks())
        drawShape(cr, geo::printedShape(mark.kind, false), mark.centre);
    for (const Box& rule : layout.rules)
        drawRule(cr, rule);
    for (const PlacedText& text : layout.texts)
        drawText(cr, fonts, text);
}

void drawPageContent(cairo_t* cr, const FormFonts& fonts, const SheetNumbers& numbers,
                     const std::vector<PlacedText>& texts) {
    // Set again here, so that a page's content does not depend on the colour left by earlier
    // drawing.
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int n = 0; n < geo::numberCount; ++n) {
        for (int bit = 0; bit < geo::numberBits[n]; ++bit) {
            // Bit 0 is the lowest: the number 5 fills the marks of bits 0 and 2, and the number 0
            // fills none.
            if ((numbers[n] >> bit) & 1) {
                const geo::Mark mark = geo::numberMark(n, bit);
                drawShape(cr, geo::printedShape(mark.kind, true), mark.centre);
            }
        }
    }
    for (const PlacedText& text : texts)
        drawText(cr, fonts, text);
}

}  // namespace sheetform
