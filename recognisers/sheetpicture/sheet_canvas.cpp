/*
 * Draws a sheet at half its size on a cairo surface, leaves a context open for further drawing,
 * and saves the result as a PNG. The constructor paints the surface white, writes the sheet's
 * pixels straight into its memory and then sets up the context without antialiasing. The free
 * functions draw squares and text on such a context. Drawing through cairo and direct access to
 * the pixels alternate, so the flush and mark_dirty calls have to keep their places.
 */
#include "recognisers/sheetpicture/sheet_canvas.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "recognisers/sheetpicture/palette_png.h"

namespace sheetpicture {

namespace {

bool ink(const uint32_t* row, int x) {
    // A word holds 32 pixels, the first in its lowest bit: x = 37 is bit 5 of word 1.
    return (row[x >> 5] >> (x & 31)) & 1u;
}

// Each image pixel is a 2 x 2 block of the sheet: white, three greys or the darkest grey.
// The surface is white already, so blocks of 32 sheet columns without ink are skipped.
void paintSheet(const TestImg& sheet, cairo_surface_t* surface) {
    const Space2d& grid = sheet.space();
    const int width = grid.width;
    const int rows = grid.rows();
    const int wordsPerRow = grid.wordsPerRow();
    const uint32_t* words = sheet.words;
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    static constexpr uint32_t greys[5] = {0xffffff, 0xc8c8c8, 0x969696, 0x6e6e6e, 0x505050};
    // Rows are taken in pairs, so of 5 rows the pairs 0-1 and 2-3 are painted and row 4 is left
    // out.
    for (int y = 0; y + 1 < rows; y += 2) {
        const uint32_t* upper = words + static_cast<std::size_t>(y + 1) * wordsPerRow;
        const uint32_t* lower = words + static_cast<std::size_t>(y) * wordsPerRow;
        auto* greyRow = reinterpret_cast<uint32_t*>(
            data + static_cast<std::size_t>(imageY(y + 1, rows)) * stride);
        for (int w = 0; w < wordsPerRow; ++w) {
            if ((upper[w] | lower[w]) == 0)
                continue;
            // The limit of width - 1 keeps x + 1 inside the row. At a width of 71 the last block
            // is columns 68 and 69, image pixel 34, which fits the 35 pixels of the surface.
            const int end = std::min(width - 1, 32 * w + 32);
            for (int x = 32 * w; x < end; x += 2) {
                const int count =
                    ink(upper, x) + ink(upper, x + 1) + ink(lower, x) + ink(lower, x + 1);
                // The count of ink pixels, 0 to 4, is the index of the grey.
                greyRow[x / 2] = greys[count];
            }
        }
    }
}

}  // namespace

void setColour(cairo_t* cr, unsigned rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                         (rgb & 0xff) / 255.0);
}

void outline(cairo_t* cr, double cx, double cy, double half, double width) {
    cairo_set_line_width(cr, width);
    // The line is centred on the edge of the square, so it reaches half its width beyond `half`.
    cairo_rectangle(cr, cx - half, cy - half, 2 * half, 2 * half);
    cairo_stroke(cr);
}

void text(cairo_t* cr, double x, double y, double size, const std::string& s) {
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

void fittedText(cairo_t* cr, double x, double y, double size, double width, const std::string& s) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    // The advance grows about in step with the size: at size 20, an advance of 160 for a width of
    // 100 gives 12.5. An advance of 400 would give 5 and is held at 9, so very long text can still
    // run over.
    if (extents.x_advance > width)
        size = std::max(9.0, size * width / extents.x_advance);
    text(cr, x, y, size, s);
}

SheetCanvas::SheetCanvas(const TestImg& sheet, const std::string& name)
    : rows_(sheet.space().rows()),
      width_(sheet.space().width / 2),
      height_(headerHeight + rows_ / 2),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_)) {
    // cairo reports a failed creation through the status of the surface, not by a null pointer.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot make the picture of " + name);
    platform::CairoContext white = platform::drawingOn(surface_.get());
    cairo_set_source_rgb(white.get(), 1, 1, 1);
    cairo_paint(white.get());
    // The temporary context is finished and the surface flushed before paintSheet touches the
    // memory, so that no pending drawing can land on top of the sheet.
    white.reset();
    cairo_surface_flush(surface_.get());
    paintSheet(sheet, surface_.get());
    // Tells cairo that the pixels were changed behind its back; without it, later drawing could
    // work from outdated contents.
    cairo_surface_mark_dirty(surface_.get());
    context_ = platform::drawingOn(surface_.get());
    // Shapes and text in their exact colours keep the picture to a small palette.
    cairo_set_antialias(context_.get(), CAIRO_ANTIALIAS_NONE);
    const platform::CairoFontOptions fontOptions(cairo_font_options_create());
    cairo_font_options_set_antialias(fontOptions.get(), CAIRO_ANTIALIAS_NONE);
    // cairo copies the options into the context, so they may be freed at the end of the
    // constructor.
    cairo_set_font_options(context_.get(), fontOptions.get());
    cairo_select_font_face(context_.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
}

void SheetCanvas::writePng(const std::string& path) const {
    // Drawing still pending has to reach the memory before the pixels are read from it.
    cairo_surface_flush(surface_.get());
    writePalettePng(cairo_image_surface_get_data(surface_.get()), width_, height_,
                    cairo_image_surface_get_stride(surface_.get()), path);
}

}  // namespace sheetpicture
