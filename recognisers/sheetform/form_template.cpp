/*
 * Draws the blank form on a whole-page 1-bit raster and writes it as a bitmap, throwing before the
 * write if drawing failed.
 */
#include "recognisers/sheetform/form_template.h"

#include "imagecore/bmp.h"
#include "recognisers/sheetform/form_raster.h"

namespace sheetform {

void writeTemplateBmp(const std::string& path, const FormArtwork& artwork) {
    const FormRaster raster = FormRaster::wholePage();
    artwork.drawBlank(raster.context());
    raster.checkDrawn();
    raster.toSet().writeBmp(path.c_str(), BmpHeader<uint32_t, 2>::bitmapType);
}

}  // namespace sheetform
