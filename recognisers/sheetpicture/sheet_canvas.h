// The picture of a scanned sheet that people look at: the sheet in grey at half resolution
// under a header band, with shapes and texts drawn on it by cairo in exact colours (DejaVu Sans
// bold), written as a palette PNG. The review's images and the report's marked sheets are drawn
// on it.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/cairo_handles.h"
#include "recognition/test_img.h"

namespace sheetpicture {

// Height of the header band above the sheet, in image pixels.
inline constexpr int headerHeight = 96;

// Where sheet pixel (x, y) lands in the picture of a sheet of `rows` rows: half resolution, the
// sheet's top row (the last stored row) at the top, under the band.
inline int imageX(double x) {
    return static_cast<int>(x / 2);
}
inline int imageY(double y, int rows) {
    return headerHeight + static_cast<int>((rows - 1 - y) / 2);
}

// The colour 0xRRGGBB as cairo's source.
void setColour(cairo_t* cr, unsigned rgb);

// A square of half side `half` about (cx, cy), stroked `width` wide.
void outline(cairo_t* cr, double cx, double cy, double half, double width);

// Text of `size` with its baseline starting at (x, y).
void text(cairo_t* cr, double x, double y, double size, const std::string& s);

// Text at most `width` wide: the size shrinks for a long text, down to 9.
void fittedText(cairo_t* cr, double x, double y, double size, double width, const std::string& s);

class SheetCanvas {
  public:
    // The sheet painted in grey under a white band, with a context that draws without
    // antialiasing in DejaVu Sans bold. Throws std::runtime_error naming `name` when the picture
    // cannot be made.
    SheetCanvas(const TestImg& sheet, const std::string& name);

    cairo_t* context() const { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    int sheetRows() const { return rows_; }

    // Writes the picture as a palette PNG (true colour above 256 colours). Throws
    // std::runtime_error with the reason.
    void writePng(const std::string& path) const;

  private:
    int rows_;
    int width_;
    int height_;
    platform::CairoSurface surface_;
    platform::CairoContext context_;
};

}  // namespace sheetpicture
