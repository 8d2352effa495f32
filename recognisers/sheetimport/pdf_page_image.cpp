#include "recognisers/sheetimport/pdf_page_image.h"

#include <GfxState.h>
#include <Stream.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "imagecore/largest_sheet.h"
#include "recognisers/sheetimport/stream_budget.h"

namespace sheetimport {

namespace {

// Share of the page an image must cover to be taken for the page.
constexpr double minCover = 0.95;

// The text rendering mode that neither fills nor strokes nor clips.
constexpr int invisibleText = 3;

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

// Decoders that read all the data in front of them before the first row.
bool readsAllItsData(const Stream* str) {
    const StreamKind kind = str->getKind();
    return kind == strDCT || kind == strJPX || kind == strJBIG2;
}

std::size_t rowBytes(int width, int comps, int bits) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(comps) *
                static_cast<std::size_t>(bits) +
            7) /
           8;
}

std::size_t imageBytes(int width, int height, GfxImageColorMap* colorMap) {
    return rowBytes(width, colorMap->getNumPixelComps(), colorMap->getBits()) *
           static_cast<std::size_t>(height);
}

// Data that ends before the last row, which poppler pads without a word.
bool endsBeforeLastRow(std::size_t got, std::size_t declared, int height) {
    return got + declared / static_cast<std::size_t>(height) <= declared;
}

std::string shortDataReason(std::size_t got, std::size_t declared) {
    return "the image data ends after " + std::to_string(got) + " of " + std::to_string(declared) +
           " bytes";
}

// An inline image's data stands in the page's content: read past it, as far as it goes.
void skipInlineData(Stream* str, std::size_t bytes) {
    unsigned char buffer[4096];
    str->reset();
    while (bytes > 0) {
        const int got = str->doGetChars(static_cast<int>(std::min(bytes, sizeof buffer)), buffer);
        if (got <= 0)
            break;
        bytes -= static_cast<std::size_t>(got);
    }
    str->close();
}

}  // namespace

void PdfPageImage::drawChar(GfxState* state, double, double, double, double, double, double,
                            CharCode, int, const Unicode*, int) {
    if (state->getRender() != invisibleText)
        otherContent_ = true;
}

void PdfPageImage::drawImageMask(GfxState*, Object*, Stream* str, int width, int height, bool, bool,
                                 bool inlineImg) {
    otherContent_ = true;
    if (withinLargestSheet(width, height) && inlineImg)
        skipInlineData(str, rowBytes(width, 1, 1) * static_cast<std::size_t>(height));
}

void PdfPageImage::drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                   GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr,
                                   int maskWidth, int maskHeight, bool maskInvert,
                                   bool maskInterpolate) {
    otherContent_ = true;
    if (withinLargestSheet(maskWidth, maskHeight))
        OutputDev::drawMaskedImage(state, ref, str, width, height, colorMap, interpolate, maskStr,
                                   maskWidth, maskHeight, maskInvert, maskInterpolate);
}

void PdfPageImage::drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width,
                                       int height, GfxImageColorMap* colorMap, bool interpolate,
                                       Stream* maskStr, int maskWidth, int maskHeight,
                                       GfxImageColorMap* maskColorMap, bool maskInterpolate) {
    otherContent_ = true;
    if (withinLargestSheet(maskWidth, maskHeight))
        OutputDev::drawSoftMaskedImage(state, ref, str, width, height, colorMap, interpolate,
                                       maskStr, maskWidth, maskHeight, maskColorMap,
                                       maskInterpolate);
}

void PdfPageImage::drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                             GfxImageColorMap* colorMap, bool, const int* maskColors,
                             bool inlineImg) {
    ++images_;
    if (!withinLargestSheet(width, height))
        return;
    Placement placement{};
    const bool candidate = images_ == 1 && !otherContent_ && maskColors == nullptr &&
                           coversPageUpright(state, placement);
    const bool keptAsJpeg = candidate && jpegAsItIs_ && !inlineImg && isPlainJpeg(str, colorMap);
    // An inline image's data is part of the content, and it can be read only once.
    if (!keptAsJpeg && !inlineImg)
        checkEncodedData(ref, str, width, height, colorMap);
    // The one image taken as it is is checked as its rows are read.
    if (!candidate && !inlineImg && !readsAllItsData(str))
        checkWholeData(ref, str, width, height, colorMap);
    if (budget_.refused())
        return;
    if (candidate)
        take(placement, str, width, height, colorMap, keptAsJpeg);
    else if (inlineImg)
        skipInlineData(str, imageBytes(width, height, colorMap));
}

// Whether the image of `ref` is seen here for the first time: an image drawn again is checked
// once.
bool PdfPageImage::firstSight(const Object* ref) {
    return ref == nullptr || !ref->isRef() ||
           checkedImages_.emplace(ref->getRefNum(), ref->getRefGen()).second;
}

// Checked from the image's dictionary, before anything is allocated for its pixels.
bool PdfPageImage::withinLargestSheet(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;  // poppler has said so
    const auto w = static_cast<std::uint64_t>(width);
    const auto h = static_cast<std::uint64_t>(height);
    if (!imagecore::withinLargestSheet(w, h))
        budget_.refuse("an image of the page " + imagecore::largerThanLargestSheet(w, h));
    return !budget_.refused();
}

// The data in front of a decoder that reads all of it must be within the budget of the image's
// size, and a JPEG's must decode without a fault: poppler pads what is missing without a word.
void PdfPageImage::checkEncodedData(const Object* ref, Stream* str, int width, int height,
                                    GfxImageColorMap* colorMap) {
    if (!readsAllItsData(str) || str->getNextStream() == nullptr || !firstSight(ref))
        return;
    const std::size_t budget =
        encodedImageBudget(width, height, colorMap->getNumPixelComps(), colorMap->getBits());
    if (str->getKind() != strDCT) {
        if (!lengthWithin(str->getNextStream(), budget))
            refuseOverBudget(budget);
        return;
    }
    const auto data = readWithin(str->getNextStream(), budget);
    if (!data)
        refuseOverBudget(budget);
    else if (!sheetnormalise::jpegDecodesWithoutFault(data->data(), data->size()))
        budget_.refuse("a JPEG image of the page is truncated or corrupt");
}

// Data far shorter than declared on a page that is rendered: poppler would draw it padded.
void PdfPageImage::checkWholeData(const Object* ref, Stream* str, int width, int height,
                                  GfxImageColorMap* colorMap) {
    if (!firstSight(ref))
        return;
    const std::size_t declared = imageBytes(width, height, colorMap);
    const std::optional<std::size_t> got = lengthWithin(str, declared);
    if (got && endsBeforeLastRow(*got, declared, height))
        budget_.refuse(shortDataReason(*got, declared));
}

void PdfPageImage::refuseOverBudget(std::size_t budget) {
    budget_.refuse("the data of an image decodes to more than " + std::to_string(budget) +
                   " bytes, more than an image of its size takes");
}

void PdfPageImage::take(const Placement& placement, Stream* str, int width, int height,
                        GfxImageColorMap* colorMap, bool keptAsJpeg) {
    placement_ = placement;
    raster_.width = width;
    raster_.height = height;
    raster_.dpiX = width / (placement.width / 72.0);
    raster_.dpiY = height / (placement.height / 72.0);
    if (keptAsJpeg)
        takeJpeg(str->getNextStream(),
                 encodedImageBudget(width, height, colorMap->getNumPixelComps(), 8));
    else if (colorMap->getNumPixelComps() == 1 && colorMap->getBits() == 1)
        takeOneBitRows(str, colorMap);
    else
        takeRows(str, colorMap);
}

void PdfPageImage::takeJpeg(Stream* str, std::size_t budget) {
    auto data = readWithin(str, budget);
    if (!data) {
        refuseOverBudget(budget);
        return;
    }
    jpeg_ = std::move(*data);
    taken_ = !jpeg_.empty();
}

// Packed rows as they stand in the stream, turned to 1 = black.
void PdfPageImage::takeOneBitRows(Stream* str, GfxImageColorMap* colorMap) {
    const bool zeroIsBlack = greyOf(colorMap, 0) < 128;
    const bool oneIsBlack = greyOf(colorMap, 1) < 128;
    raster_.channels = 1;
    raster_.bitsPerSample = 1;
    raster_.bytesPerRow = rowBytes(raster_.width, 1, 1);
    pixels_.assign(raster_.bytesPerRow * static_cast<std::size_t>(raster_.height), 0);
    str->reset();
    const int got = str->doGetChars(static_cast<int>(pixels_.size()), pixels_.data());
    str->close();
    if (zeroIsBlack == oneIsBlack) {
        std::fill(pixels_.begin(), pixels_.end(), zeroIsBlack ? 0xFF : 0x00);
    } else if (zeroIsBlack) {
        for (unsigned char& byte : pixels_)
            byte = static_cast<unsigned char>(~byte);
    }
    takeWhenWhole(static_cast<std::size_t>(std::max(got, 0)), pixels_.size());
}

void PdfPageImage::takeRows(Stream* str, GfxImageColorMap* colorMap) {
    const int comps = colorMap->getNumPixelComps();
    const int bits = colorMap->getBits();
    CountingStream counted(str);
    ImageStream image(&counted, raster_.width, comps, bits);
    image.reset();
    if (comps == 1 && bits <= 8)
        takeGreyOrPaletteRows(image, colorMap);
    else
        takeColourRows(image, colorMap);
    image.close();
    takeWhenWhole(counted.count(),
                  rowBytes(raster_.width, comps, bits) * static_cast<std::size_t>(raster_.height));
}

// Every sample value through the colour map once: a grey ramp, or a palette.
void PdfPageImage::takeGreyOrPaletteRows(ImageStream& image, GfxImageColorMap* colorMap) {
    const int bits = colorMap->getBits();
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
        grey = grey && entry[0] == entry[1] && entry[1] == entry[2];
    }
    raster_.channels = grey ? 1 : 3;
    raster_.bitsPerSample = 8;
    raster_.bytesPerRow = static_cast<std::size_t>(raster_.width) * raster_.channels;
    pixels_.assign(raster_.bytesPerRow * static_cast<std::size_t>(raster_.height), 0);
    for (int y = 0; y < raster_.height; ++y) {
        const unsigned char* line = image.getLine();
        if (line == nullptr)
            break;
        unsigned char* row = &pixels_[raster_.bytesPerRow * static_cast<std::size_t>(y)];
        for (int x = 0; x < raster_.width; ++x) {
            const unsigned char* entry = &rgb[3 * static_cast<std::size_t>(line[x])];
            if (grey)
                row[x] = entry[0];
            else
                std::copy(entry, entry + 3, row + 3 * x);
        }
    }
}

void PdfPageImage::takeColourRows(ImageStream& image, GfxImageColorMap* colorMap) {
    const int comps = colorMap->getNumPixelComps();
    raster_.channels = 3;
    raster_.bitsPerSample = 8;
    raster_.bytesPerRow = static_cast<std::size_t>(raster_.width) * 3;
    pixels_.assign(raster_.bytesPerRow * static_cast<std::size_t>(raster_.height), 0);
    for (int y = 0; y < raster_.height; ++y) {
        unsigned char* line = image.getLine();
        if (line == nullptr)
            break;
        unsigned char* row = &pixels_[raster_.bytesPerRow * static_cast<std::size_t>(y)];
        if (colorMap->useRGBLine()) {
            colorMap->getRGBLine(line, row, raster_.width);
            continue;
        }
        for (int x = 0; x < raster_.width; ++x) {
            GfxRGB colour;
            colorMap->getRGB(line + static_cast<std::size_t>(x) * comps, &colour);
            row[3 * x] = colToByte(colour.r);
            row[3 * x + 1] = colToByte(colour.g);
            row[3 * x + 2] = colToByte(colour.b);
        }
    }
}

// Data that ends before the last row is refused: poppler would pad it.
void PdfPageImage::takeWhenWhole(std::size_t got, std::size_t declared) {
    if (endsBeforeLastRow(got, declared, raster_.height))
        budget_.refuse(shortDataReason(got, declared));
    else
        taken_ = true;
}

void PdfPageImage::checkKeptJpeg() {
    if (!jpeg_.empty() && !sheetnormalise::jpegDecodesWithoutFault(jpeg_.data(), jpeg_.size()))
        budget_.refuse("a JPEG image of the page is truncated or corrupt");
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
