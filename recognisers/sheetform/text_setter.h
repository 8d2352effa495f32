#pragma once

#include <string>
#include <vector>

#include "recognisers/sheetform/form_fonts.h"
#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {

// A rectangle of the paper (y upwards).
struct Box {
    double left;
    double bottom;
    double right;
    double top;
};

// Page pixels (300 dpi) of a type size in points.
constexpr double points(double size) {
    return size * sheetgeometry::dpi / 72;
}

struct TextStyle {
    Face face;
    double size;      // em, in page pixels
    double smallest;  // the least size the text may be set in to fit
};

// How close a text may come to the marks (text_clearance.h).
enum class Clearance {
    cutOuts,  // it keeps clear of every field's cut-out and every corner marker's square
    markInk,  // an option letter between the top answer row and the number block
};

// One line of text set on the form.
struct PlacedText {
    std::string text;
    TextStyle style;
    sheetgeometry::Point origin;  // start of the baseline
    Box ink;                      // the outline of its glyphs
    Clearance clearance = Clearance::cutOuts;
};

enum class Align { Left, Centre, Right };         // which part of the ink goes to the anchor's x
enum class Rest { Baseline, InkMiddle, InkTop };  // what goes to the anchor's y

// Sets lines of text in the form's faces, measuring their ink with cairo.
class TextSetter {
  public:
    explicit TextSetter(const FormFonts& fonts) : fonts_(fonts) {}

    // The text on one line at the style's size, or smaller where its ink would be wider than
    // `maxWidth`, anchored at `at`. Throws std::invalid_argument when the text is not valid
    // UTF-8 or would have to be set smaller than the style's smallest size.
    PlacedText place(const std::string& text, TextStyle style, double maxWidth, Align align,
                     Rest rest, sheetgeometry::Point at) const;

    // The paragraph broken into lines whose ink is at most `width` wide, between words or after
    // a hyphen inside a word (a part longer than that stands on a line of its own).
    std::vector<std::string> wrap(const std::string& paragraph, TextStyle style,
                                  double width) const;

    // The ink of the text set at the style's size, relative to the start of its baseline.
    Box measure(const std::string& text, TextStyle style) const;

  private:
    const FormFonts& fonts_;
};

}  // namespace sheetform
