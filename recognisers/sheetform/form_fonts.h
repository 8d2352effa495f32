#pragma once

#include <cairo.h>

#include <memory>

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
    using FaceHandle = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;
    using OptionsHandle =
        std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)>;

    static FaceHandle findFace(int weight);

    FaceHandle regular_;
    FaceHandle bold_;
    OptionsHandle options_;
};

}  // namespace sheetform
