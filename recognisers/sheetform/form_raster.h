#pragma once

#include <cairo.h>

#include "imagecore/euclidean_space.h"
#include "platform/cairo_handles.h"

namespace sheetform {

// A part of the page drawn as the recognisers' pictures are: 1 bit, 300 dpi, a pixel inked
// when its centre is (no grey edges). It covers the page pixels x0 .. x0 + width - 1 and
// y0 .. y0 + height - 1 (y upwards); its context's user space is the whole page in pixels,
// y downwards, as form_drawing.h draws.
class FormRaster {
  public:
    FormRaster(int x0, int y0, int width, int height);
    static FormRaster wholePage();

    cairo_t* context() const { return cr_.get(); }
    int x0() const { return x0_; }
    int y0() const { return y0_; }

    // Throws std::runtime_error when the drawing failed.
    void checkDrawn() const;
    // The drawing as a picture of the recognisers (row 0 at the bottom).
    Space2d::Set toSet() const;
    // Takes the pixels of a raster of the same place and size.
    void copyPixels(const FormRaster& other);

  private:
    int x0_;
    int y0_;
    platform::CairoSurface surface_;
    platform::CairoContext cr_;
};

}  // namespace sheetform
