/*
 * Turns a page into a 1-bit 300 dpi sheet in up to two drawings. The first only collects the
 * page's image, which is normalised directly when it is all the page shows; otherwise Splash
 * renders the page in grey and that bitmap is normalised. Both drawings go through display, which
 * turns a failed allocation, a spent budget or a fault into an exception, so its callers go on
 * only with a page drawn without one. Each drawing has its own budget, so forms drawn in the first
 * do not count against the second.
 */
#include "recognisers/sheetimport/pdf_pages.h"

#include <PDFDoc.h>
#include <SplashOutputDev.h>
#include <splash/SplashBitmap.h>

#include <cerrno>
#include <cstdint>
#include <new>
#include <stdexcept>

#include "imagecore/largest_sheet.h"
#include "recognisers/sheetimport/page_budget.h"
#include "recognisers/sheetimport/pdf_library.h"
#include "recognisers/sheetimport/pdf_page_image.h"

namespace sheetimport {

namespace {

constexpr double renderDpi = 300;

// The renderer, counting the forms it draws against the page's budget.
class BudgetedRenderer : public SplashOutputDev {
  public:
    // One grey byte per pixel, rows padded to 4 bytes; the raster filled in rendered() must
    // describe the same layout.
    BudgetedRenderer(PageBudget& budget, SplashColorPtr paper)
        : SplashOutputDev(splashModeMono8, 4, false, paper), budget_(budget) {}
    void beginForm(Ref id) override { budget_.formDrawn(id.num, id.gen); }

  private:
    PageBudget& budget_;
};

// Poppler's abort check: a page is refused at its first fault, so its drawing stops there too.
bool stopDrawing(void* budget) {
    // Only looks at the fault; display takes it afterwards for the message.
    return pdfFaulted() || PageBudget::abortCheck(budget);
}

}  // namespace

int PdfPages::count() {
    return document_.get().getNumPages();
}

Space2d::Set PdfPages::page(int index) {
    const int number = index + 1;
    const std::string overBudget = streams_.overBudget(number);
    if (!overBudget.empty())
        throw std::runtime_error(overBudget);
    PageBudget budget;
    countFormBytes(budget);
    PdfPageImage image(budget);
    display(image, number, 72, budget);
    if (image.oneImage())
        return image.normalised();
    image.checkKeptJpeg();
    // Asked again after display because checkKeptJpeg refuses through the budget instead of
    // throwing.
    if (budget.refused())
        throw std::runtime_error(budget.reason());
    return rendered(number);
}

void PdfPages::countFormBytes(PageBudget& budget) const {
    budget.countFormBytes(
        [this](int number, int generation) { return streams_.decodedLength(number, generation); });
}

void PdfPages::display(OutputDev& device, int number, double dpi, PageBudget& budget) {
    // Drops a fault left by earlier work, which would stop this drawing at once.
    takePdfFault();
    // Poppler draws on where an allocation fails, and reports what follows as faults.
    errno = 0;
    document_.get().displayPage(&device, number, dpi, dpi, 0, false, true, false, stopDrawing,
                                &budget);
    // Checked first, or a lack of memory would be reported as a damaged page.
    if (errno == ENOMEM)
        throw std::bad_alloc();
    if (budget.refused())
        throw std::runtime_error(budget.reason());
    const std::string fault = takePdfFault();
    if (!fault.empty())
        throw std::runtime_error("the page is damaged: " + fault);
}

Space2d::Set PdfPages::rendered(int number) {
    PDFDoc& document = document_.get();
    const double width = document.getPageCropWidth(number) / 72 * renderDpi;
    const double height = document.getPageCropHeight(number) / 72 * renderDpi;
    if (!(width > 0 && height > 0))
        throw std::runtime_error("the page has no size");
    // Adding 1 before truncating keeps a part pixel within the bound: 2480.3 counts as 2481.
    const auto w = static_cast<std::uint64_t>(width + 1);
    const auto h = static_cast<std::uint64_t>(height + 1);
    imagecore::requireWithinLargestSheet(w, h, "the page");
    SplashColor white = {255, 255, 255};
    PageBudget budget;
    countFormBytes(budget);
    BudgetedRenderer renderer(budget, white);
    renderer.startDoc(&document);
    display(renderer, number, renderDpi, budget);
    SplashBitmap* bitmap = renderer.getBitmap();
    if (bitmap->getDataPtr() == nullptr)
        throw std::bad_alloc();
    sheetnormalise::Raster raster;
    raster.width = bitmap->getWidth();
    raster.height = bitmap->getHeight();
    raster.channels = 1;
    raster.bitsPerSample = 8;
    raster.bytesPerRow = static_cast<std::size_t>(bitmap->getRowSize());
    // Points into the renderer's bitmap, so it must be normalised before the renderer goes out of
    // scope.
    raster.pixels = bitmap->getDataPtr();
    raster.dpiX = renderDpi;
    raster.dpiY = renderDpi;
    return sheetnormalise::normaliseRaster(raster);
}

}  // namespace sheetimport
