/*
 * Breaks paragraphs into lines and fits a single line of text to a width and an anchor point on
 * the page. Both jobs rest on the ink box that cairo reports for a string: measure gives it
 * relative to the start of the baseline with y upwards, place shrinks the size until that box fits
 * and then shifts it to the anchor, and wrap measures each line as it grows.
 */
#include "recognisers/sheetform/text_setter.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "platform/cairo_handles.h"

namespace sheetform {
namespace {

double width(const Box& box) {
    return box.right - box.left;
}

// The words of a paragraph, each split after its hyphens: "Nowak-Kowalska" gives "Nowak-" and
// "Kowalska", the second marked as joined to the first without a blank.
struct Piece {
    std::string text;
    bool afterHyphen;
};

std::vector<Piece> pieces(const std::string& paragraph) {
    std::vector<Piece> result;
    std::istringstream words(paragraph);
    std::string word;
    while (words >> word) {
        std::size_t start = 0;
        // A hyphen that ends the word is no place to split, as nothing would follow it.
        for (std::size_t hyphen = word.find('-');
             hyphen != std::string::npos && hyphen + 1 < word.size();
             hyphen = word.find('-', hyphen + 1)) {
            // A hyphen at the very start of a part stays with what follows it: "a--b" gives "a-"
            // and "-b".
            if (hyphen == start)
                continue;
            result.push_back({word.substr(start, hyphen + 1 - start), start > 0});
            start = hyphen + 1;
        }
        result.push_back({word.substr(start), start > 0});
    }
    return result;
}

}  // namespace

Box TextSetter::measure(const std::string& text, TextStyle style) const {
    // A fresh context each time: an invalid string leaves a context in error for good.
    const platform::CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A1, 1, 1));
    const platform::CairoContext cr = platform::drawingOn(surface.get());
    fonts_.select(cr.get(), style.face, style.size);
    cairo_text_extents_t extents{};
    cairo_text_extents(cr.get(), text.c_str(), &extents);
    if (cairo_status(cr.get()) == CAIRO_STATUS_INVALID_STRING)
        throw std::invalid_argument("the text \"" + text + "\" is not valid UTF-8");
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot set text: ") +
                                 cairo_status_to_string(cairo_status(cr.get())));
    // Cairo counts y downwards and y_bearing leads to the top of the ink: a bearing of -30 with a
    // height of 40 gives top 30 and bottom -10.
    return {extents.x_bearing, -extents.y_bearing - extents.height,
            extents.x_bearing + extents.width, -extents.y_bearing};
}

PlacedText TextSetter::place(const std::string& text, TextStyle style, double maxWidth, Align align,
                             Rest rest, sheetgeometry::Point at) const {
    Box ink = measure(text, style);
    // Outlines scale with the size (no hinting), so one step nearly fits; the loop takes
    // the last fraction of a pixel off.
    while (width(ink) > maxWidth) {
        // The factor is capped so that each pass takes off at least half a percent: 400 pixels
        // into 300 gives 0.75, but 301 into 300 would give 0.997 and uses 0.995.
        style.size *= std::min(maxWidth / width(ink), 0.995);
        if (style.size < style.smallest)
            throw std::invalid_argument("\"" + text + "\" is too long to print on one line");
        ink = measure(text, style);
    }
    const double anchorX = align == Align::Left    ? ink.left
                           : align == Align::Right ? ink.right
                                                   : (ink.left + ink.right) / 2;
    const double anchorY = rest == Rest::Baseline ? 0
                           : rest == Rest::InkTop ? ink.top
                                                  : (ink.bottom + ink.top) / 2;
    // The origin is chosen so that the anchored part of the ink lands on `at`: with Align::Right,
    // ink.right 250 and at.x 1000, the baseline starts at 750.
    const sheetgeometry::Point origin{at.x - anchorX, at.y - anchorY};
    return {text,
            style,
            origin,
            {origin.x + ink.left, origin.y + ink.bottom, origin.x + ink.right, origin.y + ink.top}};
}

std::vector<std::string> TextSetter::wrap(const std::string& paragraph, TextStyle style,
                                          double lineWidth) const {
    std::vector<std::string> lines;
    std::string line;
    for (const Piece& piece : pieces(paragraph)) {
        const std::string joint = piece.afterHyphen ? "" : " ";
        const std::string longer = line.empty() ? piece.text : line + joint + piece.text;
        // A line's first piece is taken unmeasured, so an overlong one cannot push out an empty
        // line.
        if (!line.empty() && measure(longer, style).right > lineWidth) {
            lines.push_back(line);
            line = piece.text;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace sheetform
