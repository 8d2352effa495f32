#include "recognisers/sheetreview/review_image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "imagecore/string_append.h"
#include "platform/cairo_handles.h"
#include "recognisers/sheetreview/doubt_text.h"
#include "recognisers/sheetreview/indexed_png.h"

namespace sheetreview {

namespace {

void setColour(cairo_t* cr, unsigned rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                         (rgb & 0xff) / 255.0);
}

bool ink(const uint32_t* row, int x) {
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
    for (int y = 0; y + 1 < rows; y += 2) {
        const uint32_t* upper = words + static_cast<std::size_t>(y + 1) * wordsPerRow;
        const uint32_t* lower = words + static_cast<std::size_t>(y) * wordsPerRow;
        auto* greyRow = reinterpret_cast<uint32_t*>(
            data + static_cast<std::size_t>(imageY(y + 1, rows)) * stride);
        for (int w = 0; w < wordsPerRow; ++w) {
            if ((upper[w] | lower[w]) == 0)
                continue;
            const int end = std::min(width - 1, 32 * w + 32);
            for (int x = 32 * w; x < end; x += 2) {
                const int count =
                    ink(upper, x) + ink(upper, x + 1) + ink(lower, x) + ink(lower, x + 1);
                greyRow[x / 2] = greys[count];
            }
        }
    }
}

void outline(cairo_t* cr, double cx, double cy, double half, double width) {
    cairo_set_line_width(cr, width);
    cairo_rectangle(cr, cx - half, cy - half, 2 * half, 2 * half);
    cairo_stroke(cr);
}

void text(cairo_t* cr, double x, double y, double size, const std::string& s) {
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

// Text at most `width` wide: the size shrinks for a long text, down to 9.
void fittedText(cairo_t* cr, double x, double y, double size, double width, const std::string& s) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    if (extents.x_advance > width)
        size = std::max(9.0, size * width / extents.x_advance);
    text(cr, x, y, size, s);
}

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

bool numberEntry(std::size_t index) {
    return index < 18 || index > 271;
}

// Answer fields as squares, number digits as circles; ambiguous ones loudest.
void drawFields(cairo_t* cr, const recognition::SheetReading& reading, int rows) {
    for (std::size_t i = 0; i < reading.fields.size(); ++i) {
        const recognition::FieldReading& f = reading.fields[i];
        if (!f.verdict)
            continue;
        const FieldStyle style = fieldStyle(*f.verdict);
        const double cx = imageX(f.x);
        const double cy = imageY(f.y, rows);
        setColour(cr, style.colour);
        if (numberEntry(i)) {
            cairo_set_line_width(cr, style.lineWidth);
            cairo_arc(cr, cx, cy, style.half, 0, 2 * M_PI);
            cairo_stroke(cr);
        } else {
            outline(cr, cx, cy, style.half, style.lineWidth);
        }
    }
}

void drawRefusal(cairo_t* cr, const recognition::Refusal& refusal, int rows, Language language) {
    if (refusal.blot) {
        const recognition::ComponentStats& s = refusal.blot->stats;
        const double left = imageX(s.minX) - 6;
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
    const int rows = sheet.space().rows();
    const int width = sheet.space().width / 2;
    const int height = headerHeight + rows / 2;
    const platform::CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot make the review image of " + row.file);
    platform::CairoContext white = platform::drawingOn(surface.get());
    cairo_set_source_rgb(white.get(), 1, 1, 1);
    cairo_paint(white.get());
    white.reset();
    cairo_surface_flush(surface.get());
    paintSheet(sheet, surface.get());
    cairo_surface_mark_dirty(surface.get());

    const platform::CairoContext cr = platform::drawingOn(surface.get());
    // Shapes and text in their exact colours keep the picture to a small palette.
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    const platform::CairoFontOptions fontOptions(cairo_font_options_create());
    cairo_font_options_set_antialias(fontOptions.get(), CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr.get(), fontOptions.get());
    cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    drawFields(cr.get(), reading, rows);
    drawMarkers(cr.get(), reading, rows);
    if (reading.refused())
        drawRefusal(cr.get(), *reading.survey.refusal, rows, language);
    drawHeader(cr.get(), row, reading, width, language);

    cairo_surface_flush(surface.get());
    writePalettePng(cairo_image_surface_get_data(surface.get()), width, height,
                    cairo_image_surface_get_stride(surface.get()), path);
}

}  // namespace sheetreview
