/*
 * Decodes the pages of a TIFF file held in memory and passes them on as rasters to be normalised.
 * libtiff fetches its bytes through callbacks on Contents and leaves its messages in Reports. A
 * page is reached by moveTo; decoded then checks its size and kind before it takes memory for
 * pixels, and readRows picks one of three readers by the page's layout. The directory libtiff
 * stands at and the message kept are shared state, so a page must be decoded before the next move.
 */
#include "recognisers/sheetimport/tiff_pages.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "imagecore/largest_sheet.h"
#include "sheetnormalise/data_bound.h"
#include "sheetnormalise/sheet_normalise.h"

namespace sheetimport {

namespace {

using Contents = TiffPages::Contents;
using Reports = TiffPages::Reports;

tmsize_t readContents(thandle_t handle, void* buffer, tmsize_t size) {
    auto* contents = static_cast<Contents*>(handle);
    // A seek may leave the position past the end. The minimum keeps the subtraction from wrapping:
    // with 100 bytes and position 120 nothing is left and 0 is returned.
    const std::size_t left = contents->size - std::min(contents->position, contents->size);
    const std::size_t count = std::min(static_cast<std::size_t>(size), left);
    std::memcpy(buffer, contents->data + contents->position, count);
    contents->position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t writeNothing(thandle_t, void*, tmsize_t) {
    // The file is opened for reading, so a write is answered with libtiff's sign of failure.
    return -1;
}

toff_t seekContents(thandle_t handle, toff_t offset, int whence) {
    auto* contents = static_cast<Contents*>(handle);
    const toff_t base = whence == SEEK_CUR   ? contents->position
                        : whence == SEEK_END ? contents->size
                                             : 0;
    // toff_t is unsigned: a step back arrives as a huge offset and comes out right by wrap-around.
    // The position is not held to the file's size here; readContents allows for that.
    contents->position = static_cast<std::size_t>(base + offset);
    return contents->position;
}

int closeNothing(thandle_t) {
    // The bytes belong to the TiffPages object, so closing the handle has nothing to release.
    return 0;
}

toff_t contentsSize(thandle_t handle) {
    return static_cast<Contents*>(handle)->size;
}

// libtiff reads strips straight from the file in memory.
int mapContents(thandle_t handle, void** base, toff_t* size) {
    // The mapping is the address and size of the bytes already held, which is why unmapNothing has
    // nothing to undo. The const is cast away to fit libtiff's signature.
    const auto* contents = static_cast<Contents*>(handle);
    *base = const_cast<char*>(contents->data);
    *size = contents->size;
    return 1;
}

void unmapNothing(thandle_t, void*, toff_t) {}

void keep(Reports& reports, const char* module, const char* format, va_list arguments) {
    // The first message stays until `first` is cleared, so an exception names what went wrong
    // first and not what followed from it.
    if (!reports.first.empty())
        return;
    char text[256];
    // A message longer than 255 characters is cut, still with its closing zero.
    std::vsnprintf(text, sizeof text, format, arguments);
    reports.first = std::string(module != nullptr ? module : "libtiff") + ": " + text;
}

int onTiffError(TIFF*, void* data, const char* module, const char* format, va_list arguments) {
    keep(*static_cast<Reports*>(data), module, format, arguments);
    return 1;  // reported: libtiff's own handlers print nothing
}

// Warnings about the directory are what scanners write and readers pass by; while the page's
// data is decoded they are damage.
int onTiffWarning(TIFF*, void* data, const char* module, const char* format, va_list arguments) {
    auto& reports = *static_cast<Reports*>(data);
    if (reports.decoding)
        keep(reports, module, format, arguments);
    return 1;
}

platform::TiffHandle openTiff(Contents& contents, Reports& reports, const std::string& path) {
    // The options are needed just for the opening call; the unique_ptr frees them on the way out,
    // also when an exception is thrown.
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(
        TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    if (!options)
        throw std::bad_alloc();
    // The handlers are given the address of `reports`, which therefore has to outlive the handle.
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), onTiffError, &reports);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), onTiffWarning, &reports);
    platform::TiffHandle tiff(
        TIFFClientOpenExt(path.c_str(), "r", &contents, readContents, writeNothing, seekContents,
                          closeNothing, contentsSize, mapContents, unmapNothing, options.get()));
    if (!tiff)
        throw std::runtime_error("not a readable TIFF file: " + reports.first);
    return tiff;
}

// The resolution both ways in dots per inch; 0 when the page states none.
std::pair<double, double> resolution(TIFF* tiff) {
    float x = 0;
    float y = 0;
    std::uint16_t unit = RESUNIT_INCH;
    // One direction without a value makes both 0, so a caller does not get half a resolution.
    if (!TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x) ||
        !TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y))
        return {0, 0};
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (unit == RESUNIT_NONE)
        return {0, 0};
    // Dots per centimetre become dots per inch: 118.11 * 2.54 is about 300.
    const double perInch = unit == RESUNIT_CENTIMETER ? 2.54 : 1;
    return {x * perInch, y * perInch};
}

// A page of one grey or black-and-white sample in strips: read row by row as it stands.
bool plainGrey(TIFF* tiff, std::uint16_t bits) {
    std::uint16_t samples = 1;
    std::uint16_t photometric = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    // A page that states no photometric tag is not plain, nor is one of 2 or 4 bits a sample;
    // these go to the RGBA readers.
    return samples == 1 && (bits == 1 || bits == 8 || bits == 16) && !TIFFIsTiled(tiff) &&
           TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) &&
           (photometric == PHOTOMETRIC_MINISWHITE || photometric == PHOTOMETRIC_MINISBLACK);
}

// The page's rows of grey samples into `pixels`, 0 black (1 black for 1 bit, as a raster holds it).
bool readGreyRows(TIFF* tiff, sheetnormalise::Raster& raster, std::vector<unsigned char>& pixels) {
    std::uint16_t photometric = 0;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    raster.channels = 1;
    // Rounded up to whole bytes: 2481 pixels of 1 bit take (2481 + 7) / 8 = 311.
    raster.bytesPerRow =
        (static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.bitsPerSample) +
         7) /
        8;
    // TIFFReadScanline writes as many bytes as libtiff reckons for a row. Were that more than
    // bytesPerRow, the last row would run past the end of `pixels`.
    if (static_cast<std::size_t>(TIFFScanlineSize64(tiff)) != raster.bytesPerRow)
        return false;
    pixels.resize(raster.bytesPerRow * static_cast<std::size_t>(raster.height));
    for (int y = 0; y < raster.height; ++y)
        if (TIFFReadScanline(tiff, &pixels[raster.bytesPerRow * static_cast<std::size_t>(y)],
                             static_cast<std::uint32_t>(y)) < 0)
            return false;
    // A raster's 1-bit samples are 1 for black, its grey ones 0 for black.
    const bool zeroIsWhite = photometric == PHOTOMETRIC_MINISWHITE;
    // Samples already stand as a raster wants them for 1 bit with 0 as white, and for 8 or 16 bits
    // with 0 as black. The other two pairings are inverted below.
    if (zeroIsWhite == (raster.bitsPerSample == 1))
        return true;
    if (raster.bitsPerSample == 16) {
        auto* samples = reinterpret_cast<std::uint16_t*>(pixels.data());
        std::transform(samples, samples + pixels.size() / 2, samples,
                       [](std::uint16_t v) { return static_cast<std::uint16_t>(~v); });
    } else {
        // Whole bytes are flipped, so in a 1-bit row the padding bits after the last pixel change
        // too.
        for (unsigned char& byte : pixels)
            byte = static_cast<unsigned char>(~byte);
    }
    return true;
}

// Any other page through libtiff's RGBA reader, its ABGR words turned to RGB bytes in place.
bool readRgbRows(TIFF* tiff, sheetnormalise::Raster& raster, std::vector<unsigned char>& pixels) {
    const std::size_t count =
        static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height);
    // The buffer first holds four bytes a pixel for libtiff's words and is cut to three once they
    // are converted.
    pixels.resize(4 * count);
    // The closing 0 lets libtiff carry on after a decoding error. The error still reaches the
    // reports, where decoded finds it even though this call succeeds.
    if (!TIFFReadRGBAImageOriented(tiff, static_cast<std::uint32_t>(raster.width),
                                   static_cast<std::uint32_t>(raster.height),
                                   reinterpret_cast<std::uint32_t*>(pixels.data()),
                                   ORIENTATION_TOPLEFT, 0))
        return false;
    // Going upwards makes the conversion in place possible: pixel 2 is read from bytes 8 to 11 and
    // written to 6 to 8, so no word is overwritten before it has been copied out.
    for (std::size_t k = 0; k < count; ++k) {
        std::uint32_t abgr = 0;
        std::memcpy(&abgr, &pixels[4 * k], 4);
        pixels[3 * k] = static_cast<unsigned char>(TIFFGetR(abgr));
        pixels[3 * k + 1] = static_cast<unsigned char>(TIFFGetG(abgr));
        pixels[3 * k + 2] = static_cast<unsigned char>(TIFFGetB(abgr));
    }
    pixels.resize(3 * count);
    // The page's own sample count and depth no longer hold, since libtiff delivers 8 bits a
    // channel whatever the file stores.
    raster.channels = 3;
    raster.bitsPerSample = 8;
    raster.bytesPerRow = 3 * static_cast<std::size_t>(raster.width);
    return true;
}

// A 1-bit page that is not plain (tiled, or of a palette) through libtiff's RGBA reader a band
// of rows at a time, black where darker than mid-grey: the whole page in RGBA words would take 32
// times its bits (1.1 GB for the largest sheet, from a few kilobytes of CCITT code).
bool readOneBitRows(TIFF* tiff, sheetnormalise::Raster& raster,
                    std::vector<unsigned char>& pixels) {
    char problem[1024] = "";
    TIFFRGBAImage image;
    if (!TIFFRGBAImageBegin(&image, tiff, 0, problem))
        return false;
    // Declared after the successful begin, so that the image is released on both the failing and
    // the normal return.
    const std::unique_ptr<TIFFRGBAImage, decltype(&TIFFRGBAImageEnd)> end(&image, TIFFRGBAImageEnd);
    // This has to follow TIFFRGBAImageBegin, which fills in the structure with an orientation of
    // its own.
    image.req_orientation = ORIENTATION_TOPLEFT;
    const auto width = static_cast<std::uint32_t>(raster.width);
    const auto height = static_cast<std::uint32_t>(raster.height);
    raster.channels = 1;
    raster.bytesPerRow = (width + 7) / 8;
    // All pixels start as white, so the loop below needs to set just the black bits.
    pixels.assign(raster.bytesPerRow * height, 0);
    const std::uint32_t band = 256;
    // One band's words serve for the whole page: at a width of 7000 that is 7000 * 256 * 4 =
    // 7168000 bytes, whatever the height.
    std::vector<std::uint32_t> words(std::size_t{width} * band);
    for (std::uint32_t top = 0; top < height; top += band) {
        // The last band may be shorter: 600 rows are read as 256, 256 and 88.
        const std::uint32_t rows = std::min(band, height - top);
        image.row_offset = static_cast<int>(top);
        image.col_offset = 0;
        if (!TIFFRGBAImageGet(&image, words.data(), width, rows))
            return false;
        for (std::uint32_t y = 0; y < rows; ++y)
            for (std::uint32_t x = 0; x < width; ++x) {
                const std::uint32_t abgr = words[std::size_t{y} * width + x];
                // The weights add up to 1000, so a grey of 127 gives 127000 and is black, while
                // 128 gives 128000 and stays white. The leftmost pixel is the highest bit of its
                // byte: x = 10 sets 0x20 in byte 1.
                if (299 * TIFFGetR(abgr) + 587 * TIFFGetG(abgr) + 114 * TIFFGetB(abgr) < 128000)
                    pixels[(top + y) * raster.bytesPerRow + x / 8] |=
                        static_cast<unsigned char>(0x80 >> (x % 8));
            }
    }
    return true;
}

// The page's rows as a raster: plain as they stand, 1-bit as 1 bit, any other as RGB.
bool readRows(TIFF* tiff, bool plain, sheetnormalise::Raster& raster,
              std::vector<unsigned char>& pixels) {
    std::uint16_t samples = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    if (plain)
        return readGreyRows(tiff, raster, pixels);
    // A 1-bit page with several samples a pixel carries colour and goes to the RGB reader instead.
    if (raster.bitsPerSample == 1 && samples == 1)
        return readOneBitRows(tiff, raster, pixels);
    return readRgbRows(tiff, raster, pixels);
}

}  // namespace

// Members are initialised in the order of their declaration, so the file, contents and reports
// exist before openTiff hands out their addresses, and they are destroyed after the handle.
// libtiff keeps those addresses, so the object has to stay where it was built.
TiffPages::TiffPages(const std::string& path)
    : file_(path),
      contents_{file_.data(), file_.size(), 0},
      tiff_(openTiff(contents_, reports_, path)),
      count_(TIFFNumberOfDirectories(tiff_.get())) {
    if (count_ <= 0)
        throw std::runtime_error("no page that can be read");
}

Space2d::Set TiffPages::page(int index) {
    moveTo(index);
    return decoded();
}

void TiffPages::moveTo(int index) {
    if (index == current_)
        return;
    // Messages from an earlier page must not turn up in the exception for this move.
    reports_.first.clear();
    // The following page is reached through the link in the current directory. From page 2, page 3
    // takes this way, while page 7 or page 0 goes through TIFFSetDirectory.
    const bool moved = index == current_ + 1
                           ? TIFFReadDirectory(tiff_.get()) == 1
                           : TIFFSetDirectory(tiff_.get(), static_cast<tdir_t>(index)) == 1;
    current_ = moved ? index : -1;
    if (!moved)
        throw std::runtime_error("the page's directory cannot be read: " + reports_.first);
}

Space2d::Set TiffPages::decoded() {
    TIFF* tiff = tiff_.get();
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t bits = 1;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height))
        throw std::runtime_error("the page states no size");
    // The casts to int and the buffer sizes further down rest on this limit, so the check has to
    // come before them.
    imagecore::requireWithinLargestSheet(width, height, "the page");
    const std::string unheld = sheetnormalise::tiffPageUnheld(tiff, contents_.size);
    if (!unheld.empty())
        throw std::runtime_error("the page " + unheld);
    // A page without this tag gets libtiff's default of 1 bit.
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    const bool plain = plainGrey(tiff, bits);
    char problem[1024] = "";
    // The RGBA readers can refuse a layout, so libtiff is asked beforehand and its reason goes
    // into the message. Plain pages do not use them and skip the question.
    if (!plain && !TIFFRGBAImageOK(tiff, problem))
        throw std::runtime_error(std::string("the page is of a kind not read: ") + problem);
    sheetnormalise::Raster raster;
    raster.width = static_cast<int>(width);
    raster.height = static_cast<int>(height);
    raster.bitsPerSample = bits;
    std::tie(raster.dpiX, raster.dpiY) = resolution(tiff);
    std::vector<unsigned char> pixels;
    // From here a warning counts as damage as well, so messages about the directory are cleared
    // away first.
    reports_.first.clear();
    reports_.decoding = true;
    const bool read = readRows(tiff, plain, raster, pixels);
    reports_.decoding = false;
    // Both signs are needed: a reader may return true although libtiff reported an error or
    // warning, and may return false without a message, which gets the general wording.
    if (!read || !reports_.first.empty())
        throw std::runtime_error("the page is damaged: " + (reports_.first.empty()
                                                                ? "its data cannot be decoded"
                                                                : reports_.first));
    // Set after reading, because the readers resize the vector and an earlier pointer would be
    // stale. The vector has to live until normaliseRaster returns.
    raster.pixels = pixels.data();
    return sheetnormalise::normaliseRaster(raster);
}

}  // namespace sheetimport
