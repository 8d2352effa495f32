#pragma once

#include <cairo.h>

#include "platform/cairo_handles.h"

namespace sheetform {

enum class Face { Regular, Bold };

// DejaVu Sans and DejaVu Sans Bold, the faces every text of the form is set in.
class FormFonts {
  public:
    // Throws std::runtime_error when fontconfig finds no DejaVu Sans: another
    // face would change the measured text and may lack the Polish letters.
    FormFonts();

    // Selects the face and size (in user units) on `cr`, with the outline
    // options that the measuring and the drawing share: no hinting, unrounded
    // metrics, no grey edges.
    void select(cairo_t* cr, Face face, double size) const;

  private:
    using FaceHandle = platform::CairoFontFace;
    using OptionsHandle = platform::CairoFontOptions;

    static FaceHandle findFace(int weight);

    FaceHandle regular_;
    FaceHandle bold_;
    OptionsHandle options_;
};

}  // namespace sheetform
