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

struct TextStyle {
    Face face;
    double size;  // em, in page pixels
};

// One line of text set on the form.
struct PlacedText {
    std::string text;
    TextStyle style;
    sheetgeometry::Point origin;  // start of the baseline
    Box ink;                      // the outline of its glyphs
};

enum class Align { Left, Centre, Right };  // which part of the ink goes to the anchor's x
enum class Rest { Baseline, InkMiddle };   // what goes to the anchor's y

// Text lines are never higher than this (ink, in page pixels); text_clearance.h says why.
inline constexpr double maxTextInkHeight = 26;

// Sets lines of text in the form's faces, measuring their ink with cairo.
class TextSetter {
  public:
    explicit TextSetter(const FormFonts& fonts) : fonts_(fonts) {}

    // The text on one line at the style's size, or smaller where its ink would be wider
    // than `maxWidth` or higher than maxTextInkHeight, anchored at `at`. Throws
    // std::invalid_argument when the text is not valid UTF-8 or would have to shrink
    // below two thirds of the size.
    PlacedText place(const std::string& text, TextStyle style, double maxWidth, Align align,
                     Rest rest, sheetgeometry::Point at) const;

    // The paragraph broken into lines whose ink is at most `width` wide (a word longer than
    // that stands on a line of its own).
    std::vector<std::string> wrap(const std::string& paragraph, TextStyle style,
                                  double width) const;

  private:
    const FormFonts& fonts_;
};

}  // namespace sheetform
