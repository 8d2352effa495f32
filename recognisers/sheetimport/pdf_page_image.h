// The one picture a PDF page shows, read while the page is displayed: the page qualifies when it
// draws exactly one image, upright and covering the page, and nothing else but invisible text.
// Every image the page draws is checked on the way (its size, and the data in front of decoders
// that read all of it), and the page is refused through its budget when one fails.
#pragma once

#include <OutputDev.h>

#include <cstddef>
#include <set>
#include <utility>
#include <vector>

#include "recognisers/sheetimport/page_budget.h"
#include "sheetnormalise/sheet_normalise.h"

class ImageStream;

namespace sheetimport {

class PdfPageImage : public OutputDev {
  public:
    // jpegAsItIs: a plain grey or RGB JPEG is kept as the file holds it and decoded by the picture
    // library straight into the picture that is normalised, saving poppler's copy of its rows.
    // Without it, a JPEG comes as rows as every other image does.
    explicit PdfPageImage(PageBudget& budget, bool jpegAsItIs = true)
        : budget_(budget), jpegAsItIs_(jpegAsItIs) {}

    bool upsideDown() override { return false; }
    bool useDrawChar() override { return true; }
    // Type 3 glyphs are drawn as the renderer draws them, so that their images are checked too.
    bool interpretType3Chars() override { return true; }

    void beginForm(Ref id) override { budget_.formDrawn(id.num, id.gen); }
    void stroke(GfxState*) override { otherContent_ = true; }
    void fill(GfxState*) override { otherContent_ = true; }
    void eoFill(GfxState*) override { otherContent_ = true; }
    // Invisible text, as scanners lay the text they recognised over the scan, is no content.
    void drawChar(GfxState* state, double, double, double, double, double, double, CharCode, int,
                  const Unicode*, int) override;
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
    // For a page that is rendered after all: a JPEG kept as its data must decode without a
    // fault, as the renderer decodes it without saying so; the page is refused when not.
    void checkKeptJpeg();

    // The image as rows, top row first, at the resolution it was placed with; valid while this
    // lives. Without rows (no pixels) when the image is kept as its JPEG.
    sheetnormalise::Raster raster() const;

    // The size of the image on the page, in points.
    struct Placement {
        double width;
        double height;
    };

  private:
    bool withinLargestSheet(int width, int height);
    void checkEncodedData(const Object* ref, Stream* str, int width, int height,
                          GfxImageColorMap* colorMap);
    void checkWholeData(const Object* ref, Stream* str, int width, int height,
                        GfxImageColorMap* colorMap);
    bool firstSight(const Object* ref);
    void refuseOverBudget(std::size_t budget);
    void take(const Placement& placement, Stream* str, int width, int height,
              GfxImageColorMap* colorMap, bool keptAsJpeg);
    void takeJpeg(Stream* str, std::size_t budget);
    void takeOneBitRows(Stream* str, GfxImageColorMap* colorMap);
    void takeRows(Stream* str, GfxImageColorMap* colorMap);
    void takeGreyOrPaletteRows(ImageStream& image, GfxImageColorMap* colorMap);
    void takeColourRows(ImageStream& image, GfxImageColorMap* colorMap);
    void takeWhenWhole(std::size_t got, std::size_t declared);

    PageBudget& budget_;
    bool jpegAsItIs_;
    int images_ = 0;
    bool otherContent_ = false;
    bool taken_ = false;
    Placement placement_{};
    sheetnormalise::Raster raster_;
    std::vector<unsigned char> pixels_;
    std::vector<unsigned char> jpeg_;
    std::set<std::pair<int, int>> checkedImages_;  // by object number and generation
};

}  // namespace sheetimport
