/*
 * Receives poppler's drawing calls for a page and keeps the pixels of its first image if that
 * stands upright and covers the page. drawImage hands such an image to take, which copies plain
 * JPEG data unchanged or unpacks the samples into rows of 1 or 8 bits; further images and masks
 * only leave their trace in images_ and otherContent_. Once taken_ is set, normalised turns the
 * JPEG data or the raster into the picture of a sheet, at the resolution that follows from the
 * placement.
 */
#include "recognisers/sheetimport/pdf_page_image.h"

#include <GfxState.h>
#include <Stream.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sheetimport {

namespace {

// Share of the page an image must cover to be taken for the page.
constexpr double minCover = 0.95;

// True when the image stands upright (not turned, not mirrored) and covers the page; its size
// on the page goes to `placement`.
bool coversPageUpright(const GfxState* state, PdfPageImage::Placement& placement) {
    // An image fills the unit square, so m[0] and m[3] are its width and height on the page, and
    // m[1] and m[2] are zero unless it is turned or skewed.
    const double* m = state->getCTM();
    const double scale = std::abs(m[0]) + std::abs(m[3]);
    // The tolerance grows with the image: at 595 x 842 the scale is 1437, and a skew of up to
    // about 0.0014 passes.
    if (m[0] <= 0 || m[3] <= 0 || std::abs(m[1]) > 1e-6 * scale || std::abs(m[2]) > 1e-6 * scale)
        return false;
    placement = {m[0], m[3]};
    // On a page of 595 x 842 the image must measure at least 565.25 x 799.9.
    return m[0] >= minCover * state->getPageWidth() && m[3] >= minCover * state->getPageHeight();
}

// For images of one component only, since getGray reads one byte for each component.
unsigned char greyOf(GfxImageColorMap* colorMap, unsigned char value) {
    GfxGray grey;
    colorMap->getGray(&value, &grey);
    return colToByte(grey);
}

// A grey or RGB JPEG that needs nothing but its own data: no decoding parameters, the plain
// device colour space of its channels, no decode array. Its data is the stream under the filter.
bool isPlainJpeg(Stream* str, GfxImageColorMap* colorMap) {
    if (str->getKind() != strDCT || str->getNextStream() == nullptr)
        return false;
    const Dict* dict = str->getDict();
    if (dict == nullptr || dict->hasKey("DecodeParms") || dict->hasKey("DP"))
        return false;
    const int comps = colorMap->getNumPixelComps();
    const GfxColorSpaceMode mode = colorMap->getColorSpace()->getMode();
    if (colorMap->getBits() != 8 ||
        !((comps == 1 && mode == csDeviceGray) || (comps == 3 && mode == csDeviceRGB)))
        return false;
    // A decode range such as 1 to 0 inverts the picture, which the JPEG data alone would not show.
    for (int i = 0; i < comps; ++i)
        if (colorMap->getDecodeLow(i) != 0 || colorMap->getDecodeHigh(i) != 1)
            return false;
    return true;
}

}  // namespace

void PdfPageImage::drawImageMask(GfxState* state, Object* ref, Stream* str, int width, int height,
                                 bool invert, bool interpolate, bool inlineImg) {
    // The mask is flagged, not kept. The base class is still called because it reads past the data
    // of an inline mask, which would otherwise be parsed as page content.
    otherContent_ = true;
    OutputDev::drawImageMask(state, ref, str, width, height, invert, interpolate, inlineImg);
}

void PdfPageImage::drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                   GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr,
                                   int maskWidth, int maskHeight, bool maskInvert,
                                   bool maskInterpolate) {
    // Poppler's base version passes the picture on to drawImage without its mask, so it is counted
    // there too and may be taken; the flag records that there was more to it.
    otherContent_ = true;
    OutputDev::drawMaskedImage(state, ref, str, width, height, colorMap, interpolate, maskStr,
                               maskWidth, maskHeight, maskInvert, maskInterpolate);
}

void PdfPageImage::drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width,
                                       int height, GfxImageColorMap* colorMap, bool interpolate,
                                       Stream* maskStr, int maskWidth, int maskHeight,
                                       GfxImageColorMap* maskColorMap, bool maskInterpolate) {
    otherContent_ = true;
    OutputDev::drawSoftMaskedImage(state, ref, str, width, height, colorMap, interpolate, maskStr,
                                   maskWidth, maskHeight, maskColorMap, maskInterpolate);
}

void PdfPageImage::drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                             GfxImageColorMap* colorMap, bool interpolate, const int* maskColors,
                             bool inlineImg) {
    // Counted before the test, so a later image can never replace the first, even when the first
    // was not taken.
    ++images_;
    Placement placement{};
    if (images_ == 1 && maskColors == nullptr && width > 0 && height > 0 &&
        coversPageUpright(state, placement))
        take(placement, str, width, height, colorMap, inlineImg);
    else  // skips the data of an inline image
        OutputDev::drawImage(state, ref, str, width, height, colorMap, interpolate, maskColors,
                             inlineImg);
}

void PdfPageImage::take(const Placement& placement, Stream* str, int width, int height,
                        GfxImageColorMap* colorMap, bool inlineImg) {
    const int comps = colorMap->getNumPixelComps();
    const int bits = colorMap->getBits();
    placement_ = placement;
    raster_.width = width;
    raster_.height = height;
    // Pixels over inches, with 72 points to the inch: 2480 pixels across 595.2 points, or 8.27
    // inches, give 300 dpi.
    raster_.dpiX = width / (placement.width / 72.0);
    raster_.dpiY = height / (placement.height / 72.0);
    // On this path the channels, bits and row length are not filled in, as normalised goes by
    // jpeg_ instead.
    if (jpegAsItIs_ && !inlineImg && isPlainJpeg(str, colorMap)) {
        takeJpeg(str->getNextStream());
        return;
    }
    // The colour map decides which value is black: in plain device grey 0 is, so the bits are
    // inverted; a decode array of 1 0 leaves them as they stand.
    if (comps == 1 && bits == 1) {
        // Packed rows as they stand in the stream, turned to 1 = black.
        const bool zeroIsBlack = greyOf(colorMap, 0) < 128;
        const bool oneIsBlack = greyOf(colorMap, 1) < 128;
        raster_.channels = 1;
        raster_.bitsPerSample = 1;
        // Rows are padded to whole bytes: 1001 pixels take 126.
        raster_.bytesPerRow = (static_cast<std::size_t>(width) + 7) / 8;
        pixels_.assign(raster_.bytesPerRow * height, 0);
        str->reset();
        const int got = str->doGetChars(static_cast<int>(pixels_.size()), pixels_.data());
        str->close();
        // A stream that ends early is given up without setting taken_.
        if (got != static_cast<int>(pixels_.size()))
            return;
        // Both values have the same shade, so the whole picture is black or white whatever its
        // bits say.
        if (zeroIsBlack == oneIsBlack) {
            std::fill(pixels_.begin(), pixels_.end(), zeroIsBlack ? 0xFF : 0x00);
        } else if (zeroIsBlack) {
            for (unsigned char& byte : pixels_)
                byte = static_cast<unsigned char>(~byte);
        }
        taken_ = true;
        return;
    }
    ImageStream image(str, width, comps, bits);
    image.reset();
    // So few values fit a table of 3 bytes each: 4 bits give 16 entries in 48 bytes.
    if (comps == 1 && bits <= 8) {
        // Every sample value through the colour map once: a grey ramp, or a palette.
        std::vector<unsigned char> rgb(std::size_t{3} << bits);
        bool grey = true;
        for (int v = 0; v < (1 << bits); ++v) {
            unsigned char value = static_cast<unsigned char>(v);
            GfxRGB colour;
            colorMap->getRGB(&value, &colour);
            unsigned char* entry = &rgb[3 * static_cast<std::size_t>(v)];
            entry[0] = colToByte(colour.r);
            entry[1] = colToByte(colour.g);
            entry[2] = colToByte(colour.b);
            // A single coloured entry makes the picture RGB, even if no pixel uses it.
            grey = grey && entry[0] == entry[1] && entry[1] == entry[2];
        }
        raster_.channels = grey ? 1 : 3;
        raster_.bitsPerSample = 8;
        raster_.bytesPerRow = static_cast<std::size_t>(width) * raster_.channels;
        pixels_.assign(raster_.bytesPerRow * height, 0);
        for (int y = 0; y < height; ++y) {
            const unsigned char* line = image.getLine();
            if (line == nullptr)
                break;
            unsigned char* row = &pixels_[raster_.bytesPerRow * y];
            for (int x = 0; x < width; ++x) {
                const unsigned char* entry = &rgb[3 * static_cast<std::size_t>(line[x])];
                if (grey)
                    row[x] = entry[0];
                else
                    std::copy(entry, entry + 3, row + 3 * x);
            }
        }
    } else {
        // Several components, or one of more than 8 bits, come out as RGB, even where the picture
        // is grey.
        raster_.channels = 3;
        raster_.bitsPerSample = 8;
        raster_.bytesPerRow = static_cast<std::size_t>(width) * 3;
        pixels_.assign(raster_.bytesPerRow * height, 0);
        for (int y = 0; y < height; ++y) {
            unsigned char* line = image.getLine();
            if (line == nullptr)
                break;
            unsigned char* row = &pixels_[raster_.bytesPerRow * y];
            if (colorMap->useRGBLine()) {
                colorMap->getRGBLine(line, row, width);
                continue;
            }
            for (int x = 0; x < width; ++x) {
                GfxRGB colour;
                // The input advances by comps bytes a pixel and the output by 3: with four
                // components, pixel 10 is read at 40 and written at 30.
                colorMap->getRGB(line + static_cast<std::size_t>(x) * comps, &colour);
                row[3 * x] = colToByte(colour.r);
                row[3 * x + 1] = colToByte(colour.g);
                row[3 * x + 2] = colToByte(colour.b);
            }
        }
    }
    image.close();
    taken_ = true;
}

void PdfPageImage::takeJpeg(Stream* str) {
    constexpr std::size_t chunk = std::size_t{1} << 20;
    str->reset();
    for (;;) {
        const std::size_t size = jpeg_.size();
        jpeg_.resize(size + chunk);
        const int got = str->doGetChars(static_cast<int>(chunk), jpeg_.data() + size);
        // Cuts the buffer back to what was read; max keeps a negative result from cutting into
        // earlier chunks.
        jpeg_.resize(size + static_cast<std::size_t>(std::max(got, 0)));
        if (got <= 0)
            break;
    }
    str->close();
    // Empty data must not count as taken, since normalised reads an empty jpeg_ as the sign to use
    // the raster.
    taken_ = !jpeg_.empty();
}

Space2d::Set PdfPageImage::normalised() const {
    if (jpeg_.empty())
        return sheetnormalise::normaliseRaster(raster());
    // The JPEG is still packed, so it goes with its size in inches instead of a resolution.
    return sheetnormalise::normaliseJpeg(jpeg_.data(), jpeg_.size(), placement_.width / 72.0,
                                         placement_.height / 72.0, "the picture");
}

// The result borrows pixels_, so it holds only while this object lives and its pixels are not
// reassigned.
sheetnormalise::Raster PdfPageImage::raster() const {
    sheetnormalise::Raster raster = raster_;
    raster.pixels = pixels_.data();
    return raster;
}

}  // namespace sheetimport
