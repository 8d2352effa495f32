/*
 * Finds the two faces through fontconfig and hands them to cairo with fixed options. The
 * constructor fails at once when the family is missing, so an existing FormFonts has both faces.
 * Measuring and drawing must both go through select, or the printed text would not match the
 * places worked out for it.
 */
#include "recognisers/sheetform/form_fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstring>
#include <stdexcept>

#include "platform/owned_handle.h"

namespace sheetform {
namespace {

constexpr const char* family = "DejaVu Sans";

using Pattern = platform::OwnedHandle<FcPattern, FcPatternDestroy>;

}  // namespace

FormFonts::FaceHandle FormFonts::findFace(int weight) {
    Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
    // Fontconfig expects the pattern to be completed by both substitutions before it is matched.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* found = nullptr;
    // FcFontMatch returns the nearest font rather than failing, so the family of the match is
    // compared with the one asked for. The whole name must agree: "DejaVu Sans Mono" is refused
    // too. The string found belongs to match and must not outlive it.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch ||
        std::strcmp(reinterpret_cast<const char*>(found), family) != 0) {
        throw std::runtime_error(
            "the font DejaVu Sans is not installed (Debian package fonts-dejavu-core)");
    }
    return FaceHandle(cairo_ft_font_face_create_for_pattern(match.get()));
}

FormFonts::FormFonts()
    : regular_(findFace(FC_WEIGHT_REGULAR)),
      bold_(findFace(FC_WEIGHT_BOLD)),
      options_(cairo_font_options_create()) {
    cairo_font_options_set_hint_style(options_.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options_.get(), CAIRO_HINT_METRICS_OFF);
    // Without antialiasing a pixel is either inked or not.
    cairo_font_options_set_antialias(options_.get(), CAIRO_ANTIALIAS_NONE);
}

void FormFonts::select(cairo_t* cr, Face face, double size) const {
    cairo_set_font_face(cr, face == Face::Bold ? bold_.get() : regular_.get());
    cairo_set_font_size(cr, size);
    cairo_set_font_options(cr, options_.get());
}

}  // namespace sheetform
