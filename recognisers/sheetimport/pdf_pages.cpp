#include "recognisers/sheetimport/pdf_pages.h"

#include <PDFDoc.h>
#include <SplashOutputDev.h>
#include <Stream.h>
#include <fcntl.h>
#include <splash/SplashBitmap.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "imagecore/largest_sheet.h"
#include "imagecore/regular_file.h"
#include "recognisers/sheetimport/pdf_library.h"
#include "recognisers/sheetimport/pdf_page_image.h"

namespace sheetimport {

namespace {

constexpr double renderDpi = 300;

std::string pageName(const std::string& path, int index) {
    return path + ", page " + std::to_string(index + 1);
}

// The whole file in memory: poppler reads a file through a buffer of 256 bytes, one system call
// each, which cost a tenth of the time of a scanned page.
std::vector<char> fileContents(const std::string& path) {
    const imagecore::OpenedFile opened = imagecore::openRegularFile(path.c_str(), O_RDONLY);
    if (opened.kind == imagecore::FileKind::notRegular)
        throw std::runtime_error("cannot read " + path + ": not a regular file");
    if (opened.fd < 0)
        throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    struct stat status {};
    std::vector<char> contents;
    if (fstat(opened.fd, &status) == 0)
        contents.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < contents.size()) {  // a file cut short meanwhile ends early
        const ssize_t got = read(opened.fd, contents.data() + done, contents.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            close(opened.fd);
            throw std::runtime_error("cannot read " + path + ": " + std::strerror(error));
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    close(opened.fd);
    contents.resize(done);
    return contents;
}

}  // namespace

PdfPages::PdfPages(const std::string& path) : path_(path), contents_(fileContents(path)) {
    setUpPdfLibrary();
    takePdfFaults();
    document_ = std::make_unique<PDFDoc>(new MemStream(
        contents_.data(), 0, static_cast<Goffset>(contents_.size()), Object(objNull)));
    if (!document_->isOk())
        throw std::runtime_error(path + " is not a PDF file that can be read");
    if (document_->getNumPages() <= 0)
        throw std::runtime_error(path + " has no page that can be read");
}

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
        return sheetnormalise::normaliseRaster(image.raster());

    const double width = document_->getPageCropWidth(number) / 72 * renderDpi;
    const double height = document_->getPageCropHeight(number) / 72 * renderDpi;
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
    raster.bytesPerRow = static_cast<std::size_t>(bitmap->getRowSize());
    raster.pixels = bitmap->getDataPtr();
    raster.dpiX = renderDpi;
    raster.dpiY = renderDpi;
    return sheetnormalise::normaliseRaster(raster);
}

}  // namespace sheetimport
