/*
 * Fits single lines of text into a given width and height and breaks paragraphs into lines, going
 * by the ink extents cairo reports. Both place and wrap measure each candidate text through
 * measure, whose box is relative to the start of the baseline; place then shifts that box to paper
 * coordinates. Nothing is drawn here, and no call leaves state behind for the next.
 */
#include "recognisers/sheetform/text_setter.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace sheetform {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The text's ink relative to the start of its baseline, y upwards.
Box measure(const FormFonts& fonts, const std::string& text, TextStyle style) {
    // A fresh context each time: an invalid string leaves a context in error for good.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A1, 1, 1), &cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), &cairo_destroy);
    fonts.select(cr.get(), style.face, style.size);
    cairo_text_extents_t extents{};
    cairo_text_extents(cr.get(), text.c_str(), &extents);
    if (cairo_status(cr.get()) == CAIRO_STATUS_INVALID_STRING)
        throw std::invalid_argument("the text \"" + text + "\" is not valid UTF-8");
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot set text: ") +
                                 cairo_status_to_string(cairo_status(cr.get())));
    // Cairo's y runs downwards, so the signs turn: a y_bearing of -20 with a height of 25 gives a
    // top of 20 and a bottom of -5.
    return {extents.x_bearing, -extents.y_bearing - extents.height,
            extents.x_bearing + extents.width, -extents.y_bearing};
}

double width(const Box& box) {
    return box.right - box.left;
}

double height(const Box& box) {
    return box.top - box.bottom;
}

}  // namespace

PlacedText TextSetter::place(const std::string& text, TextStyle style, double maxWidth, Align align,
                             Rest rest, sheetgeometry::Point at) const {
    // Taken before the loop changes style.size: a size of 30 may shrink to 20.
    const double smallest = style.size * 2 / 3;
    Box ink = measure(fonts_, text, style);
    // Outlines scale with the size (no hinting), so one step nearly fits; the loop takes
    // the last fraction of a pixel off.
    while (width(ink) > maxWidth || height(ink) > maxTextInkHeight) {
        const double fit = std::min(maxWidth / width(ink), maxTextInkHeight / height(ink));
        // The cap makes each pass shrink the text by at least half a percent, so the loop ends,
        // either with ink that fits or below the smallest size.
        style.size *= std::min(fit, 0.995);
        if (style.size < smallest)
            throw std::invalid_argument("\"" + text + "\" is too long to print on one line");
        ink = measure(fonts_, text, style);
    }
    // The ink, not the baseline's start, goes to at.x: ink from 2 to 52 centred at 100 has its
    // anchor at 27, so the origin is 73 and the ink runs from 75 to 125.
    const double anchorX = align == Align::Left    ? ink.left
                           : align == Align::Right ? ink.right
                                                   : (ink.left + ink.right) / 2;
    const double anchorY = rest == Rest::Baseline ? 0 : (ink.bottom + ink.top) / 2;
    const sheetgeometry::Point origin{at.x - anchorX, at.y - anchorY};
    return {text,
            style,
            origin,
            {origin.x + ink.left, origin.y + ink.bottom, origin.x + ink.right, origin.y + ink.top}};
}

std::vector<std::string> TextSetter::wrap(const std::string& paragraph, TextStyle style,
                                          double width) const {
    std::vector<std::string> lines;
    std::istringstream words(paragraph);
    std::string word;
    std::string line;
    // Any run of white space separates words and comes out as one space; a blank paragraph gives
    // no lines.
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && measure(fonts_, longer, style).right > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace sheetform
