// The one picture a PDF page shows, read while the page is displayed: the page qualifies when it
// draws exactly one image, upright and covering the page, and nothing else.
#pragma once

#include <OutputDev.h>

#include <vector>

#include "sheetnormalise/sheet_normalise.h"

namespace sheetimport {

class PdfPageImage : public OutputDev {
  public:
    // jpegAsItIs: a plain grey or RGB JPEG is kept as the file holds it and decoded by the picture
    // library straight into the picture that is normalised, saving poppler's copy of its rows.
    // Without it, a JPEG comes as rows as every other image does.
    explicit PdfPageImage(bool jpegAsItIs = true) : jpegAsItIs_(jpegAsItIs) {}

    bool upsideDown() override { return false; }
    bool useDrawChar() override { return true; }
    bool interpretType3Chars() override { return false; }

    void stroke(GfxState*) override { otherContent_ = true; }
    void fill(GfxState*) override { otherContent_ = true; }
    void eoFill(GfxState*) override { otherContent_ = true; }
    void drawChar(GfxState*, double, double, double, double, double, double, CharCode, int,
                  const Unicode*, int) override {
        otherContent_ = true;
    }
    void drawImageMask(GfxState* state, Object* ref, Stream* str, int width, int height,
                       bool invert, bool interpolate, bool inlineImg) override;
    void drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                   GfxImageColorMap* colorMap, bool interpolate, const int* maskColors,
                   bool inlineImg) override;
    void drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                         GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr,
                         int maskWidth, int maskHeight, bool maskInvert,
                         bool maskInterpolate) override;
    void drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                             GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr,
                             int maskWidth, int maskHeight, GfxImageColorMap* maskColorMap,
                             bool maskInterpolate) override;

    // True when the page showed its one image and nothing else.
    bool oneImage() const { return images_ == 1 && !otherContent_ && taken_; }
    // That image normalised to 1-bit 300 dpi; throws std::runtime_error as sheetnormalise does.
    Space2d::Set normalised() const;

    // The image as rows, top row first, at the resolution it was placed with; valid while this
    // lives. Without rows (no pixels) when the image is kept as its JPEG.
    sheetnormalise::Raster raster() const;
    // The image's JPEG data, when it is kept as the file holds it; empty otherwise.
    const std::vector<unsigned char>& jpeg() const { return jpeg_; }

    // The size of the image on the page, in points.
    struct Placement {
        double width;
        double height;
    };

  private:
    void take(const Placement& placement, Stream* str, int width, int height,
              GfxImageColorMap* colorMap, bool inlineImg);
    void takeJpeg(Stream* str);

    bool jpegAsItIs_;
    int images_ = 0;
    bool otherContent_ = false;
    bool taken_ = false;
    Placement placement_{};
    sheetnormalise::Raster raster_;
    std::vector<unsigned char> pixels_;
    std::vector<unsigned char> jpeg_;
};

}  // namespace sheetimport
