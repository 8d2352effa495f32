/*
 * Draws the blank form into a 1-bit cairo image and writes it as a BMP through the image core.
 * Between the two, toSet copies the pixels row by row, turning the image upside down because the
 * two sides count rows from opposite ends. The bits within a word need no conversion on a
 * little-endian machine, which the static_assert secures.
 */
#include "recognisers/sheetform/form_template.h"

#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "imagecore/bmp.h"
#include "imagecore/euclidean_space.h"
#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// cairo keeps an A1 row as 32-bit words with the first pixel in the lowest bit (on a
// little-endian machine), as the image core does; its row 0 is the top of the paper,
// the image core's the bottom.
static_assert(std::endian::native == std::endian::little, "A1 words are little-endian");

// Reads the pixel memory directly, so the caller must flush the surface first.
Space2d::Set toSet(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int size[2] = {width, height};
    Space2d::Set set(CRef<Space2d>(new Space2d(size)), true);
    // Rounded up to whole words: a width of 70 pixels takes 3 words.
    const std::size_t wordsPerRow = (static_cast<std::size_t>(width) + 31) / 32;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Selects the real pixels of the last word so that padding bits do not turn into ink: width 70
    // leaves 6 pixels and the mask 0x3F. A multiple of 32 needs its own case, since the shift
    // formula would give 0 and wipe the whole word.
    const uint32_t lastWordMask = width % 32 == 0 ? ~0u : (1u << (width % 32)) - 1;
    for (int y = 0; y < height; ++y) {
        uint32_t* row = set.words + y * wordsPerRow;
        // cairo's stride may be longer than the words in use, so the source advances by stride and
        // the target by wordsPerRow.
        std::memcpy(row, data + static_cast<std::size_t>(height - 1 - y) * stride,
                    wordsPerRow * sizeof(uint32_t));
        row[wordsPerRow - 1] &= lastWordMask;
    }
    return set;
}

}  // namespace

void writeTemplateBmp(const std::string& path, const FormArtwork& artwork) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A1, sheetgeometry::pageWidth,
                                               sheetgeometry::pageHeight),
                    &cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), &cairo_destroy);
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    artwork.drawBlank(cr.get());
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot draw the template: ") +
                                 cairo_status_to_string(cairo_status(cr.get())));
    cairo_surface_flush(surface.get());
    toSet(surface.get()).writeBmp(path.c_str(), BmpHeader<uint32_t, 2>::bitmapType);
}

}  // namespace sheetform
