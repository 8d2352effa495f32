#include "recognisers/sheetform/form_pdf.h"

#include <cairo-pdf.h>

#include <memory>
#include <stdexcept>

#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr double pointsPerPixel = 72.0 / sheetgeometry::dpi;

void check(cairo_status_t status, const std::string& path) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
}

// The blank form recorded once, in page pixels.
Surface recordedBlank(const FormArtwork& artwork) {
    const cairo_rectangle_t page{0, 0, sheetgeometry::pageWidth, sheetgeometry::pageHeight};
    Surface blank(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &page),
                  &cairo_surface_destroy);
    Context cr(cairo_create(blank.get()), &cairo_destroy);
    artwork.drawBlank(cr.get());
    return blank;
}

}  // namespace

void writeFormsPdf(const std::string& path, const FormArtwork& artwork,
                   const std::vector<PreparedPage>& pages, const std::string& title) {
    Surface pdf(cairo_pdf_surface_create(path.c_str(), sheetgeometry::pageWidth * pointsPerPixel,
                                         sheetgeometry::pageHeight * pointsPerPixel),
                &cairo_surface_destroy);
    check(cairo_surface_status(pdf.get()), path);
    cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_CREATOR, "sheetform");
    const Surface blank = recordedBlank(artwork);
    check(cairo_surface_status(blank.get()), path);
    Context cr(cairo_create(pdf.get()), &cairo_destroy);
    cairo_scale(cr.get(), pointsPerPixel, pointsPerPixel);
    for (const PreparedPage& page : pages) {
        cairo_set_source_surface(cr.get(), blank.get(), 0, 0);
        cairo_paint(cr.get());
        artwork.drawPage(cr.get(), page);
        cairo_show_page(cr.get());
    }
    check(cairo_status(cr.get()), path);
    cr.reset();
    cairo_surface_finish(pdf.get());
    check(cairo_surface_status(pdf.get()), path);
}

}  // namespace sheetform
