// cairo's surfaces, drawing contexts, font faces and font options owned by handles: each is
// destroyed when its handle goes.
#pragma once

#include <cairo.h>

#include "platform/owned_handle.h"

namespace platform {

using CairoSurface = OwnedHandle<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = OwnedHandle<cairo_t, cairo_destroy>;
using CairoFontFace = OwnedHandle<cairo_font_face_t, cairo_font_face_destroy>;
using CairoFontOptions = OwnedHandle<cairo_font_options_t, cairo_font_options_destroy>;

// A drawing context on the surface.
inline CairoContext drawingOn(cairo_surface_t* surface) {
    return CairoContext(cairo_create(surface));
}

}  // namespace platform
