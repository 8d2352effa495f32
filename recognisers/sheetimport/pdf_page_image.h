// The one picture a PDF page shows, read while the page is displayed: the page qualifies when it
// draws exactly one image, upright and covering the page, and nothing else.
#pragma once

#include <OutputDev.h>

#include <vector>

#include "sheetnormalise/sheet_normalise.h"

namespace sheetimport {

class PdfPageImage : public OutputDev {
  public:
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
    // The image, top row first, at the resolution it was placed with; valid while this lives.
    sheetnormalise::Raster raster() const;

    // The size of the image on the page, in points.
    struct Placement {
        double width;
        double height;
    };

  private:
    void take(const Placement& placement, Stream* str, int width, int height,
              GfxImageColorMap* colorMap);

    int images_ = 0;
    bool otherContent_ = false;
    bool taken_ = false;
    sheetnormalise::Raster raster_;
    std::vector<unsigned char> pixels_;
};

}  // namespace sheetimport
