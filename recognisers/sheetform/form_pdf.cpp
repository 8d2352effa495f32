/*
 * Draws the forms through cairo in page pixels and scales them to PDF points. The blank form is
 * recorded once, then painted on each page before that page's own marks, and the file is complete
 * only after the surface is finished.
 */
#include "recognisers/sheetform/form_pdf.h"

#include <cairo-pdf.h>

#include <stdexcept>

#include "platform/cairo_handles.h"
#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {
namespace {

using platform::CairoContext, platform::CairoSurface, platform::drawingOn;

// A PDF point is 1/72 inch, so at 300 dpi a pixel is 0.24 points.
constexpr double pointsPerPixel = 72.0 / sheetgeometry::dpi;

void check(cairo_status_t status, const std::string& path) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
}

// The blank form recorded once, in page pixels.
CairoSurface recordedBlank(const FormArtwork& artwork) {
    // These extents bound the recording to one page.
    const cairo_rectangle_t page{0, 0, sheetgeometry::pageWidth, sheetgeometry::pageHeight};
    CairoSurface blank(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &page));
    const CairoContext cr = drawingOn(blank.get());
    artwork.drawBlank(cr.get());
    return blank;
}

}  // namespace

void writeFormsPdf(const std::string& path, const FormArtwork& artwork,
                   const std::vector<PreparedPage>& pages, const std::string& title) {
    const CairoSurface pdf(cairo_pdf_surface_create(path.c_str(),
                                                    sheetgeometry::pageWidth * pointsPerPixel,
                                                    sheetgeometry::pageHeight * pointsPerPixel));
    check(cairo_surface_status(pdf.get()), path);
    cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_CREATOR, "sheetform");
    const CairoSurface blank = recordedBlank(artwork);
    check(cairo_surface_status(blank.get()), path);
    CairoContext cr = drawingOn(pdf.get());
    cairo_scale(cr.get(), pointsPerPixel, pointsPerPixel);
    for (const PreparedPage& page : pages) {
        // Set anew for every page, because drawPage may leave another source in the context.
        cairo_set_source_surface(cr.get(), blank.get(), 0, 0);
        cairo_paint(cr.get());
        artwork.drawPage(cr.get(), page);
        // Emits the page and starts an empty one; the scale stays in force.
        cairo_show_page(cr.get());
    }
    // Cairo keeps the first error in the context, so one check after the loop covers all pages.
    check(cairo_status(cr.get()), path);
    cr.reset();
    // Finishing writes out the rest of the file, so a late write error shows only in the status
    // afterwards.
    cairo_surface_finish(pdf.get());
    check(cairo_surface_status(pdf.get()), path);
}

}  // namespace sheetform
