// cairo's surfaces, drawing contexts, font faces and font options owned by handles: each is
// destroyed when its handle goes.
#pragma once

#include <cairo.h>

#include <memory>

namespace platform {

// Calls cairo's destroy function of the handle's kind.
template <auto destroy>
struct CairoDestroyer {
    template <class Handle>
    void operator()(Handle* handle) const {
        destroy(handle);
    }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDestroyer<cairo_surface_destroy>>;
using CairoContext = std::unique_ptr<cairo_t, CairoDestroyer<cairo_destroy>>;
using CairoFontFace = std::unique_ptr<cairo_font_face_t, CairoDestroyer<cairo_font_face_destroy>>;
using CairoFontOptions =
    std::unique_ptr<cairo_font_options_t, CairoDestroyer<cairo_font_options_destroy>>;

// A drawing context on the surface.
inline CairoContext drawingOn(cairo_surface_t* surface) {
    return CairoContext(cairo_create(surface));
}

}  // namespace platform
