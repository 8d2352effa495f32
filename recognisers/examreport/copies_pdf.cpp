/*
 * Draws PNG pictures into a PDF through cairo, one A4 page each, in the order given. The PDF goes
 * to the temporary name that replaceOutputFile supplies, and a failure leaves the callback as an
 * exception.
 */
#include "recognisers/examreport/copies_pdf.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <stdexcept>

#include "platform/cairo_handles.h"
#include "platform/file_replacement.h"

namespace examreport {
namespace {

constexpr double a4Width = 595.276;  // points
constexpr double a4Height = 841.89;
constexpr double margin = 18;

void addPage(cairo_t* cr, const std::string& picture) {
    // Cairo reports a failed load through the status of the surface it returns, not by a null
    // pointer.
    const platform::CairoSurface image(cairo_image_surface_create_from_png(picture.c_str()));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + picture);
    const double width = cairo_image_surface_get_width(image.get());
    const double height = cairo_image_surface_get_height(image.get());
    // The tighter side decides: 1000 x 2000 pixels give min(0.559, 0.403) = 0.403, so the height
    // fills the page between the margins.
    const double scale = std::min((a4Width - 2 * margin) / width, (a4Height - 2 * margin) / height);
    // Without save and restore the shift and scale would carry over to the next picture.
    cairo_save(cr);
    cairo_translate(cr, (a4Width - width * scale) / 2, (a4Height - height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_show_page(cr);
}

}  // namespace

void writeCopiesPdf(const std::string& path, const std::vector<std::string>& pictures) {
    platform::replaceOutputFile(
        path,
        [&](const std::string& temporary) {
            const platform::CairoSurface pdf(
                cairo_pdf_surface_create(temporary.c_str(), a4Width, a4Height));
            {
                const platform::CairoContext cr = platform::drawingOn(pdf.get());
                for (const std::string& picture : pictures)
                    addPage(cr.get(), picture);
            }
            // Finishing writes out the rest of the PDF, so a write error may show in the status
            // only after this.
            cairo_surface_finish(pdf.get());
            if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS)
                throw std::runtime_error(cairo_status_to_string(cairo_surface_status(pdf.get())));
        },
        platform::LinkAtName::refuse);
}

}  // namespace examreport
