/*
 * Opens a PDF held in memory and turns one page at a time into a normalised picture. A page is
 * first displayed into a PdfPageImage; if that does not find a single image, the page is displayed
 * again into a grey Splash bitmap. Faults are collected outside the object, so they are cleared
 * before the first display and read after each one, and a page with faults throws instead of
 * giving a partial picture.
 */
#include "recognisers/sheetimport/pdf_pages.h"

#include <PDFDoc.h>
#include <SplashOutputDev.h>
#include <Stream.h>
#include <splash/SplashBitmap.h>

#include <cstdint>
#include <stdexcept>

#include "imagecore/largest_sheet.h"
#include "recognisers/sheetimport/pdf_library.h"
#include "recognisers/sheetimport/pdf_page_image.h"

namespace sheetimport {

namespace {

constexpr double renderDpi = 300;

std::string pageName(const std::string& path, int index) {
    return path + ", page " + std::to_string(index + 1);
}

}  // namespace

PdfPages::PdfPages(const std::string& path) : path_(path), contents_(path) {
    setUpPdfLibrary();
    takePdfFaults();
    // The stream reads the bytes of contents_ in place, so contents_ must outlive the document;
    // being declared first, it is destroyed last.
    document_ = std::make_unique<PDFDoc>(new MemStream(
        contents_.data(), 0, static_cast<Goffset>(contents_.size()), Object(objNull)));
    if (!document_->isOk())
        throw std::runtime_error(path + " is not a PDF file that can be read");
    if (document_->getNumPages() <= 0)
        throw std::runtime_error(path + " has no page that can be read");
}

// Defined here because unique_ptr needs the complete PDFDoc to delete it, and the header only
// declares that class.
PdfPages::~PdfPages() = default;

int PdfPages::count() const {
    return document_->getNumPages();
}

Space2d::Set PdfPages::page(int index) {
    const int number = index + 1;
    takePdfFaults();
    PdfPageImage image;
    document_->displayPage(&image, number, 72, 72, 0, false, true, false);
    if (takePdfFaults() != 0)
        throw std::runtime_error(pageName(path_, index) + " is damaged");
    if (image.oneImage())
        return image.normalised();

    const double width = document_->getPageCropWidth(number) / 72 * renderDpi;
    const double height = document_->getPageCropHeight(number) / 72 * renderDpi;
    // Adding 1 before truncating keeps a partial pixel: 595 points give 2479.17, counted as 2480.
    // The size is checked before the renderer allocates a bitmap for it.
    const auto w = static_cast<std::uint64_t>(width + 1);
    const auto h = static_cast<std::uint64_t>(height + 1);
    if (!(width > 0 && height > 0))
        throw std::runtime_error(pageName(path_, index) + " has no size");
    if (!imagecore::withinLargestSheet(w, h))
        throw std::runtime_error(pageName(path_, index) + " " +
                                 imagecore::largerThanLargestSheet(w, h));
    SplashColor white = {255, 255, 255};
    SplashOutputDev renderer(splashModeMono8, 4, false, white);
    renderer.startDoc(document_.get());
    document_->displayPage(&renderer, number, renderDpi, renderDpi, 0, false, true, false);
    if (takePdfFaults() != 0)
        throw std::runtime_error(pageName(path_, index) + " is damaged");
    SplashBitmap* bitmap = renderer.getBitmap();
    sheetnormalise::Raster raster;
    raster.width = bitmap->getWidth();
    raster.height = bitmap->getHeight();
    raster.channels = 1;
    raster.bitsPerSample = 8;
    // Rows are padded to multiples of 4 bytes, so a width of 2481 takes 2484 bytes.
    raster.bytesPerRow = static_cast<std::size_t>(bitmap->getRowSize());
    // The pixels still belong to the renderer, so they must be normalised before it goes out of
    // scope.
    raster.pixels = bitmap->getDataPtr();
    raster.dpiX = renderDpi;
    raster.dpiY = renderDpi;
    return sheetnormalise::normaliseRaster(raster);
}

}  // namespace sheetimport
