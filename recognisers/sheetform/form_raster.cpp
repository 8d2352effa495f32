#include "recognisers/sheetform/form_raster.h"

#include <bit>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {

// cairo keeps an A1 row as 32-bit words with the first pixel in the lowest bit (on a
// little-endian machine), as the image core does; its row 0 is the top of the paper,
// the image core's the bottom.
static_assert(std::endian::native == std::endian::little, "A1 words are little-endian");

FormRaster::FormRaster(int x0, int y0, int width, int height)
    : x0_(x0),
      y0_(y0),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_A1, width, height)),
      cr_(platform::drawingOn(surface_.get())) {
    cairo_set_antialias(cr_.get(), CAIRO_ANTIALIAS_NONE);
    // Page pixel (x0, y0 + height) is the surface's top left corner.
    cairo_translate(cr_.get(), -x0, -(sheetgeometry::pageHeight - y0 - height));
}

FormRaster FormRaster::wholePage() {
    return FormRaster(0, 0, sheetgeometry::pageWidth, sheetgeometry::pageHeight);
}

void FormRaster::checkDrawn() const {
    if (cairo_status(cr_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot draw the form: ") +
                                 cairo_status_to_string(cairo_status(cr_.get())));
}

Space2d::Set FormRaster::toSet() const {
    cairo_surface_flush(surface_.get());
    const int height = cairo_image_surface_get_height(surface_.get());
    Space2d::Set set = imagecore::blankSet(cairo_image_surface_get_width(surface_.get()), height);
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface_.get()));
    for (int top = 0; top < height; ++top) {
        const std::span<uint32_t> row = set.rowFromTop(top);
        std::memcpy(row.data(), data + top * stride, row.size_bytes());
    }
    set.clearPadding();
    return set;
}

void FormRaster::copyPixels(const FormRaster& other) {
    if (cairo_image_surface_get_width(other.surface_.get()) !=
            cairo_image_surface_get_width(surface_.get()) ||
        cairo_image_surface_get_height(other.surface_.get()) !=
            cairo_image_surface_get_height(surface_.get()))
        throw std::logic_error("copying the pixels of a raster of another size");
    cairo_surface_flush(other.surface_.get());
    cairo_surface_flush(surface_.get());
    const std::size_t bytes =
        static_cast<std::size_t>(cairo_image_surface_get_stride(surface_.get())) *
        cairo_image_surface_get_height(surface_.get());
    std::memcpy(cairo_image_surface_get_data(surface_.get()),
                cairo_image_surface_get_data(other.surface_.get()), bytes);
    cairo_surface_mark_dirty(surface_.get());
}

}  // namespace sheetform
